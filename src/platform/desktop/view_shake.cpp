/*
 * Computes a view offset purely from the time since Start, so both calls must be given the same
 * clock, in seconds.
 */
#include "platform/desktop/view_shake.h"

#include <cmath>

namespace velmora::desktop {

void ViewShake::Start(double now, bool isShort) {
    start_ = now;
    duration_ = isShort ? kShortSeconds : kLongSeconds;
    amplitude_ = isShort ? kShortAmplitude : kLongAmplitude;
}

Vec2 ViewShake::Offset(double now) const {
    if (!active(now))
        return Vec2(0);
    double t = now - start_;
    float fade = static_cast<float>(1.0 - t / duration_);
    // Squared, so the shake dies away fast: half way through, a quarter of the amplitude is left.
    float a = amplitude_ * fade * fade;
    // Two unrelated frequencies, so the shake does not trace a line.
    return Vec2(a * static_cast<float>(std::sin(t * glm::two_pi<float>() * 31.0)),
                a * static_cast<float>(std::sin(t * glm::two_pi<float>() * 23.0 + 1.3)));
}

}  // namespace velmora::desktop
