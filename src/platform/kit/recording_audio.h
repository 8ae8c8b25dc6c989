#pragma once
// The headless audio backend: plays nothing and records every request that got
// past the facility's rules, in order, for tests and the harness to compare.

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

    using AudioFacility::AudioFacility;

    const std::vector<Request>& requests() const { return requests_; }
    // The requests in order as "sound <name>" and "vibrate <pattern>", for compact comparisons.
    std::vector<std::string> Names() const;
    void Clear() { requests_.clear(); }
    // Clear, and the facility's own state back to a fresh start.
    void Reset();

  protected:
    void OnPlaySound(const SoundRequest& request) override;
    void OnVibrate(const VibrationRequest& request) override;

  private:
    std::vector<Request> requests_;
};

}  // namespace velmora
