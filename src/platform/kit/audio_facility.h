#pragma once
// The audio and vibration facility of the kit: plays sounds by name with a pitch
// and a volume, plays vibration patterns by name, and keeps the facility's own
// volume and the vibration switch. A backend (the desktop's mixer, the headless
// recorder) does the playing; this class holds the rules:
//
//   - A short vibration closer than kShortVibrationGap seconds (unscaled) to the
//     previous short vibration that played is dropped; with vibration off every
//     vibration is dropped.
//   - The volume is clamped to [0, 1]; a sound plays at its own volume times it.
//   - With a settings store installed, the volume lives in its Volume key and the
//     switch in its Vibration key; without one, in the facility itself.
//   - The listener's volume (the engine's master volume, 0..1, not stored here)
//     scales everything heard: sounds and the objects' audio sources.
//
// Game code reaches the running game's facility through Instance(); with none
// installed that is the headless recorder.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class RecordingAudio;

struct SoundRequest {
    std::string name;
    float pitch = 1;
    float volume = 1;  // the request's own volume
    float gain = 1;    // what is heard: volume times the facility's volume
};

// What an audio source asks to be heard; `volume` is the source's own.
struct AudioSourceState {
    std::string clip;
    bool loop = false;
    bool audible = false;
    float volume = 1;
    bool operator==(const AudioSourceState&) const = default;
};

struct VibrationRequest {
    std::string pattern;
    bool isShort = false;
};

class AudioFacility {
  public:
    static constexpr double kShortVibrationGap = 0.07;
    static constexpr const char* kShortPattern = "short";

    // Seconds on a monotonic, unscaled clock. The default reads the current
    // runtime's unscaled time, or the steady clock when no runtime runs.
    using Clock = std::function<double()>;
    explicit AudioFacility(Clock unscaledClock = {});
    virtual ~AudioFacility();
    AudioFacility(const AudioFacility&) = delete;
    AudioFacility& operator=(const AudioFacility&) = delete;

    void PlaySound(const std::string& name, float pitch = 1.0f, float volume = 1.0f);
    // True when it played.
    bool VibrateShort();
    bool Vibrate(const std::string& pattern);

    float volume() const;
    void SetVolume(float volume);
    bool vibrationEnabled() const;
    void SetVibrationEnabled(bool enabled);

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    // Audio sources report here (AudioSource); the backend hears each change
    // with the gain of the source's volume times the listener's.
    void UpdateSource(int id, const AudioSourceState& state);
    void RemoveSource(int id);
    const std::map<int, AudioSourceState>& sources() const { return sources_; }

    // Called with the new volume after every SetVolume. Returns a token for removal.
    int AddVolumeListener(std::function<void(float)> listener);
    void RemoveVolumeListener(int token);

    static AudioFacility& Instance();
    // nullptr goes back to the headless recorder. A facility uninstalls itself when destroyed.
    static void SetInstance(AudioFacility* facility);
    static RecordingAudio& Headless();

  protected:
    virtual void OnPlaySound(const SoundRequest& request) = 0;
    virtual void OnVibrate(const VibrationRequest& request) = 0;
    // A source's new state, or its end (`state` null). Backends that play no
    // sources ignore it.
    virtual void OnSourceChanged(int id, const AudioSourceState* state, float gain);
    // Back to a fresh start: volume 1, vibration on, no vibration played yet.
    void ResetFacility();

  private:
    bool PlayVibration(VibrationRequest request);

    Clock clock_;
    float volume_ = 1;
    bool vibrationEnabled_ = true;
    float listenerVolume_ = 1;
    std::map<int, AudioSourceState> sources_;
    std::optional<double> lastShortVibration_;
    int nextListenerToken_ = 1;
    std::vector<std::pair<int, std::function<void(float)>>> volumeListeners_;
};

}  // namespace velmora
