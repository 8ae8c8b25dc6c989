#pragma once
// The kit's audio facility on the sound card: each sound name is made in code
// once (sound_synth.h) and played through the mixer at its pitch and gain. A
// vibration is handed to `onVibrate`, which the window shows as a shake. A
// looping audio source plays the game's music loop (music_loop.h), which a
// worker thread makes when the first loop is asked for; the loops start when
// it is ready. The device opens on a thread of its own, as the sound system
// can keep a caller waiting: sounds played before it is open are dropped, and
// loops asked for meanwhile start once it is. With no sound device the facility
// stays silent and says so once in the log (`ReportOpening`).

#include <SDL.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/desktop/mixer.h"
#include "platform/desktop/sound_synth.h"
#include "platform/kit/audio_facility.h"

namespace velmora::desktop {

class SdlAudio : public AudioFacility {
  public:
    static constexpr int kSampleRate = 44100;

    // Starts opening the default sound device; `masterVolume` 0..1 scales everything.
    explicit SdlAudio(float masterVolume = 1.0f);
    ~SdlAudio() override;

    // Waits until the opening is over; whether a device opened.
    bool WaitForDevice();
    // On the main thread (the log is its own): says once why there is no sound,
    // when the opening is over and found none.
    void ReportOpening();
    // Sounds played since the start, heard or not (for logs and tests).
    int soundsPlayed() const { return soundsPlayed_; }

    std::function<void(const VibrationRequest&)> onVibrate;

  protected:
    void OnPlaySound(const SoundRequest& request) override;
    void OnVibrate(const VibrationRequest& request) override;
    void OnSourceChanged(int id, const AudioSourceState* state, float gain) override;

  private:
    static void Callback(void* self, Uint8* stream, int length);
    void OpenDevice();
    // With musicMutex_ held and the device open: makes the music once.
    void StartMusicMaker();

    // Set once by the opener, with sampleRate_ before it.
    std::atomic<SDL_AudioDeviceID> device_{0};
    int sampleRate_ = kSampleRate;
    std::thread opener_;
    std::atomic<bool> opened_{false};
    std::condition_variable openedChanged_;
    std::string openingFault_;
    bool reported_ = false;
    Mixer mixer_;
    std::array<Mixer::Samples, static_cast<size_t>(SoundRecipe::Blip) + 1> sounds_;
    // The loops that should be heard, by source, with their gains; guarded by
    // musicMutex_, as are music_ (null until the worker has made it),
    // musicMaker_ and openingFault_.
    std::mutex musicMutex_;
    std::map<int, float> loops_;
    Mixer::Samples music_;
    std::thread musicMaker_;
    std::atomic<bool> closing_{false};
    int soundsPlayed_ = 0;
};

}  // namespace velmora::desktop
