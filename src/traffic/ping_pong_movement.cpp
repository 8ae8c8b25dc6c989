/*
 * Walks a pedestrian between two end points, turning it smoothly towards its target, and switches
 * its collider and shield visual. Awake turns the collider off, and each enabling schedules
 * EnableCollider, which picks the touchable or shielded state from the stored preference. Update
 * does the walking independently of that state and swaps the target on arrival.
 */
#include "traffic/ping_pong_movement.h"

#include <glm/gtc/quaternion.hpp>

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/physics/capsule_collider.h"
#include "platform/store/preference_store.h"

namespace velmora {

PingPongMovement* PingPongMovement::instance = nullptr;

namespace {
const bool kStaticsRegistered = Statics::OnSceneUnload([] { PingPongMovement::instance = nullptr; });

// The rotation that turns +z onto `direction`, with +y up; none for a zero direction.
Quat LookRotation(const Vec3& direction) {
    // A zero vector has no heading and would give an invalid rotation; Update passes one when the
    // pedestrian is already on its target.
    if (glm::dot(direction, direction) == 0.0f)
        return Quat(1, 0, 0, 0);
    return glm::quatLookAtLH(direction, Vec3(0, 1, 0));
}
}  // namespace

void PingPongMovement::Awake() {
    instance = this;
    targetTransform = transform2;
    capsule_ = gameObject().GetComponent<CapsuleCollider>();
    if (capsule_) {
        capsule_->SetEnabled(false);
        capsule_->SetRadius(kCapsuleRadius);
    }
}

void PingPongMovement::OnEnable() {
    Invoke("EnableCollider", kUntouchableSeconds, [this] { EnableCollider(); });
}

void PingPongMovement::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// The shield visual is taken to be the first child, so the order of the children matters. The
// preference is read only when this runs, so a later change needs another call to take effect.
void PingPongMovement::EnableCollider() {
    GameObject* shield = transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
    if (PreferenceStore::Current().GetInt(StoredKeys::kShieldActivated) != 0) {
        if (capsule_)
            capsule_->SetEnabled(false);
        if (shield)
            shield->SetActive(true);
        Log::Info("Sheild IS on.");
    } else {
        if (capsule_)
            capsule_->SetEnabled(true);
        if (shield)
            shield->SetActive(false);
        Log::Info("Sheild IS off.");
    }
}

void PingPongMovement::Update() {
    if (!targetTransform)
        return;
    const float dt = GameTime().deltaTime();
    Transform& self = transform();
    // Local positions are compared directly, so the end points must share the pedestrian's parent
    // space.
    const Vec3 here = self.localPosition();
    const Vec3 there = targetTransform->localPosition();
    const Vec3 toTarget = there - here;
    const float distance = glm::length(toTarget);
    const Vec3 d = distance > 1e-5f ? toTarget / distance : Vec3(0);

    // Turns by a share of the remaining angle: a frame of 0.02 s covers 0.2 of it. The clamp stops
    // frames longer than 0.1 s from overshooting.
    self.SetLocalRotation(
        glm::slerp(self.localRotation(), LookRotation(d), glm::clamp(dt * kTurnRate, 0.0f, 1.0f)));
    self.SetLocalPosition(MoveTowards(here, there, speed * dt));
    if (glm::distance(self.localPosition(), there) < kArrival)
        targetTransform = targetTransform == transform2 ? transform1 : transform2;
}

}  // namespace velmora
