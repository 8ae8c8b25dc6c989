/*
 * Records changes to a body's settings and velocities for PhysicsWorld, a friend class, and tells
 * that world when the body is enabled or disabled.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics_world.h"

namespace velmora {

void Rigidbody::SetIsKinematic(bool kinematic) {
    // An equal value returns early, here and in the next three setters, so the revision and edit
    // counts grow only on a real change.
    if (isKinematic_ == kinematic)
        return;
    isKinematic_ = kinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use)
        return;
    useGravity_ = use;
    Changed();
}

void Rigidbody::SetMass(float mass) {
    if (mass_ == mass)
        return;
    mass_ = mass;
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (constraints_ == constraints)
        return;
    constraints_ = constraints;
    Changed();
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    // Raised even for an equal velocity, and without touching the revision count.
    velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(const Vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    velocitySet_ = true;
}

void Rigidbody::OnEnable() {
    gameObject().runtime().Get<PhysicsWorld>().OnRigidbodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    // Find can return null, in which case there is no world left to tell.
    if (auto* world = gameObject().runtime().Find<PhysicsWorld>())
        world->OnRigidbodyDisabled(*this);
}

}  // namespace velmora
