#pragma once
// The kit's audio facility on the sound card: each sound name is made in code
// once (sound_synth.h) and played through the mixer at its pitch and gain. A
// vibration is handed to `onVibrate`, which the window shows as a shake. A
// looping audio source plays the game's music loop (music_loop.h), which a
// worker thread makes when the first loop is asked for; the loops start when
// it is ready. With no sound device the facility stays silent and
// says so once in the log.

#include <SDL.h>

#include <array>
#include <atomic>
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

    // Opens the default sound device; `masterVolume` 0..1 scales everything.
    explicit SdlAudio(float masterVolume = 1.0f);
    ~SdlAudio() override;

    bool hasDevice() const { return device_ != 0; }
    // Sounds played since the start, heard or not (for logs and tests).
    int soundsPlayed() const { return soundsPlayed_; }

    std::function<void(const VibrationRequest&)> onVibrate;

  protected:
    void OnPlaySound(const SoundRequest& request) override;
    void OnVibrate(const VibrationRequest& request) override;
    void OnSourceChanged(int id, const AudioSourceState* state, float gain) override;

  private:
    static void Callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = kSampleRate;
    Mixer mixer_;
    std::array<Mixer::Samples, static_cast<size_t>(SoundRecipe::Blip) + 1> sounds_;
    // The loops that should be heard, by source, with their gains; guarded by
    // musicMutex_, as is music_ (null until the worker has made it).
    std::mutex musicMutex_;
    std::map<int, float> loops_;
    Mixer::Samples music_;
    std::thread musicMaker_;
    std::atomic<bool> closing_{false};
    int soundsPlayed_ = 0;
};

}  // namespace velmora::desktop
