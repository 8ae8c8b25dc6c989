/*
 * Pulses an object's scale with one endless routine, which Start launches and StopAnimation ends
 * through the stored handle. Loop awaits each ScalePhase and each rest in turn, so phases never
 * overlap.
 */
#include "presentation/scale_animation.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace velmora {

void ScaleAnimation::Start() {
    loop_ = StartRoutine(Loop());
}

void ScaleAnimation::StopAnimation() {
    StopRoutine(loop_);
}

Routine ScaleAnimation::Loop() {
    for (;;) {
        co_await ScalePhase(maxScale);
        co_await WaitSeconds{kRest};
        co_await ScalePhase(minScale);
        co_await WaitSeconds{kRest};
    }
}

Routine ScaleAnimation::ScalePhase(float target) {
    const Vec3 one(1);
    const Vec3 to(target);
    for (float e = 0; e < 1; e += GameTime().deltaTime() * speed) {
        // With a target of 1.2, e = 0.5 eases to s = 0.5 and scale 1.1.
        const float c = std::clamp(e, 0.0f, 1.0f);
        const float s = c * c * (3 - 2 * c);
        transform().SetLocalScale(one + (to - one) * s);
        co_await NextFrame{};
    }
    transform().SetLocalScale(to);
}

}  // namespace velmora
