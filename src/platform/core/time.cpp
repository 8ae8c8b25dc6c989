/*
 * Advances the clocks: a frame moves real and scaled time, a step moves fixed time by a constant.
 */
#include "platform/core/time.h"

namespace velmora {

void Time::BeginFrame(float unscaledSeconds) {
    if (unscaledSeconds < 0)
        unscaledSeconds = 0;
    unscaledDeltaTime_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    // At scale 0.5 a 1 second stall adds about 0.167 to game time but 1 to unscaled time.
    float clamped = unscaledSeconds > kMaxFrame ? kMaxFrame : unscaledSeconds;
    deltaTime_ = clamped * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::BeginStep() {
    inStep_ = true;
    fixedTime_ += kFixedStep;
    ++stepCount_;
}

}  // namespace velmora
