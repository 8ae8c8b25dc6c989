#pragma once
// The headless audio backend: plays nothing and records the requests that got
// past the facility's rules, in order, for tests and the harness to compare.
// A long headless run makes requests without end: only the latest kKept are
// kept, and the older ones are counted.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/kit/audio_facility.h"

namespace velmora {

class RecordingAudio : public AudioFacility {
  public:
    struct Request {
        enum class Kind { Sound, Vibration };
        Kind kind;
        std::string name;  // the sound, or the vibration pattern
        float pitch = 1;
        float volume = 1;
        float gain = 1;
        bool isShort = false;
    };

    static constexpr std::size_t kKept = 1024;

    using AudioFacility::AudioFacility;

    const std::deque<Request>& requests() const { return requests_; }
    // Requests dropped from the front to keep the record within kKept.
    std::size_t dropped() const { return dropped_; }
    // The requests in order as "sound <name>" and "vibrate <pattern>", for compact comparisons.
    std::vector<std::string> Names() const;
    void Clear() {
        requests_.clear();
        dropped_ = 0;
    }
    // Clear, and the facility's own state back to a fresh start.
    void Reset();

  protected:
    void OnPlaySound(const SoundRequest& request) override;
    void OnVibrate(const VibrationRequest& request) override;

  private:
    void Record(Request request);

    std::deque<Request> requests_;
    std::size_t dropped_ = 0;
};

}  // namespace velmora
