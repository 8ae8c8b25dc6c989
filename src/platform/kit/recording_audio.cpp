/*
 * Turns each sound or vibration that reaches the backend into an entry of a bounded queue,
 * readable as whole requests or as short text.
 */
#include "platform/kit/recording_audio.h"

namespace velmora {

std::vector<std::string> RecordingAudio::Names() const {
    std::vector<std::string> out;
    out.reserve(requests_.size());
    for (const Request& r : requests_)
        out.push_back((r.kind == Request::Kind::Sound ? "sound " : "vibrate ") + r.name);
    return out;
}

void RecordingAudio::Reset() {
    Clear();
    ResetFacility();
}

void RecordingAudio::Record(Request request) {
    // Making room before the push keeps the size within kKept: after 1025 requests, 1024 remain
    // and dropped_ is 1.
    if (requests_.size() == kKept) {
        requests_.pop_front();
        ++dropped_;
    }
    requests_.push_back(std::move(request));
}

void RecordingAudio::OnPlaySound(const SoundRequest& request) {
    Record(Request{Request::Kind::Sound, request.name, request.pitch, request.volume, request.gain});
}

void RecordingAudio::OnVibrate(const VibrationRequest& request) {
    Record(Request{Request::Kind::Vibration, request.pattern, 1, 1, 1, request.isShort});
}

}  // namespace velmora
