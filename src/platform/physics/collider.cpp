/*
 * Enters a collider into the runtime's physics world when it is enabled and takes it out when it
 * is disabled or destroyed.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace velmora {

// A null world_ means OnDisable already ran or the world was destroyed first and cleared it, so
// either order of destruction works.
Collider::~Collider() {
    if (world_)
        world_->Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger)
        return;
    isTrigger_ = trigger;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Disabled bodies are passed over, so an enabled one further up can still be found.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->enabled())
                return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    return ShapeAt(t.lossyScale()).BoundsAt(t.position(), t.rotation());
}

void Collider::OnEnable() {
    gameObject().runtime().Get<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    if (world_)
        world_->Unregister(*this);
}

}  // namespace velmora
