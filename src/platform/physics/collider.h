#pragma once
// The base of every collider: a shape on an object that takes part in contacts,
// triggers and queries while it is enabled and its object active. Its layer and
// tag are its object's.

#include <cstdint>

#include "platform/core/bounds.h"
#include "platform/core/component.h"
#include "platform/physics/collider_shape.h"

namespace velmora {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    ~Collider() override;

    // A trigger reports entries and exits but pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The nearest enabled rigid body on this object or a parent; null for a static collider.
    Rigidbody* attachedRigidbody() const;

    // The world box around the shape as the transform stands now.
    Bounds bounds() const;

    // The shape in world units for an object of `lossyScale`.
    virtual ColliderShape ShapeAt(const Vec3& lossyScale) const = 0;

  protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;

    // Shape fields changed: the world rebuilds the collider at its next sync.
    void Changed() {
        ++revision_;
        ++edits_;
    }

  private:
    friend class PhysicsWorld;

    // Changes of all colliders so far.
    inline static uint64_t edits_ = 0;

    PhysicsWorld* world_ = nullptr;  // set while registered
    uint32_t revision_ = 0;
    bool isTrigger_ = false;
};

}  // namespace velmora
