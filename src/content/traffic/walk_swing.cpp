/*
 * Turns the ground distance covered since the last frame into a phase, whose sine, scaled by an
 * eased amount, sets the limb angles.
 */
#include "content/traffic/walk_swing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace velmora::content {

void WalkSwing::OnEnable() {
    // Without this, a move made while disabled would count as walking in the first update.
    last_ = transform().position();
}

void WalkSwing::Update() {
    const Vec3 now = transform().position();
    const float walked = glm::length(Vec3(now.x - last_.x, 0, now.z - last_.z));
    last_ = now;
    const float dt = GameTime().deltaTime();
    // Ease into and out of the swing rather than snapping.
    const float target = walked > 1e-4f ? 1.0f : 0.0f;
    // The clamp keeps frames longer than 0.125 s from overshooting the target.
    amount_ += (target - amount_) * std::clamp(dt * 8.0f, 0.0f, 1.0f);
    // With stride 1.1, walking 0.55 adds pi, half a cycle.
    phase_ = std::fmod(phase_ + walked / stride * glm::two_pi<float>(), glm::two_pi<float>());
    const float angle = std::sin(phase_) * maxAngle * amount_;
    for (size_t i = 0; i < legs.size(); ++i)
        legs[i]->SetLocalEulerAngles(Vec3(i % 2 == 0 ? angle : -angle, 0, 0));
    for (size_t i = 0; i < arms.size(); ++i)
        arms[i]->SetLocalEulerAngles(Vec3(i % 2 == 0 ? -angle : angle, 0, 0));
}

}  // namespace velmora::content
