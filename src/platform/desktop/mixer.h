#pragma once
// Mixes the sounds that play at once into one mono stream: each voice steps
// through its samples at its pitch (linear interpolation) and is scaled by its
// gain and the master volume. A looping voice wraps round to its start and
// plays until it is stopped by its key. Pure arithmetic; the audio device's
// callback calls Mix under the device's lock.

#include <memory>
#include <vector>

namespace velmora::desktop {

class Mixer {
  public:
    using Samples = std::shared_ptr<const std::vector<float>>;
    static constexpr size_t kMaxVoices = 16;

    // A voice beyond kMaxVoices replaces the one closest to its end.
    void Play(Samples samples, float pitch, float gain);
    // A voice that loops, known by `key`: playing a key that plays already
    // changes its gain and keeps its place (or starts over with new samples).
    // Looping voices do not count against kMaxVoices.
    void PlayLoop(int key, Samples samples, float gain);
    void StopLoop(int key);
    bool isLooping(int key) const;
    // Writes `count` samples, mixed and clipped to [-1, 1].
    void Mix(float* out, size_t count);

    void SetMasterVolume(float volume);
    float masterVolume() const { return master_; }
    size_t voiceCount() const { return voices_.size(); }

  private:
    struct Voice {
        Samples samples;
        double position = 0;
        double step = 1;
        float gain = 1;
        int loopKey = 0;  // 0: a one-shot voice
    };
    std::vector<Voice> voices_;
    float master_ = 1;
};

}  // namespace velmora::desktop
