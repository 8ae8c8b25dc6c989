#pragma once
// The physics world: every enabled collider as a Bullet collision object, the
// dynamic bodies stepped with gravity, contact and trigger reports, and ray and
// box queries by layer mask. Created with runtime.Get<PhysicsWorld>().
//
// A physics step, in order:
//   1. sync: the world pose and scale of every static and kinematic collider
//      (and every change of shape, layer or body) goes into Bullet;
//   2. the dynamic bodies move under gravity and contacts;
//   3. the dynamic bodies' poses are written back to their transforms;
//   4. the pairs that overlap now are compared with those of the last step;
//   5. exits, then entries, are told to every component (enabled or not) of
//      both objects, and of their rigid bodies' objects; pair by pair in the
//      order the colliders were enabled, the earlier one first. All reports
//      are gathered before the first handler runs; a handler that disables,
//      deactivates or destroys a party skips what is still due about it.
//
// A pair is reported only when one side has a rigid body (on its object or a
// parent), so two static colliders never report; two colliders of one rigid
// body never meet. A pair begins when the two first overlap and reports again
// only after they have parted. A collider that is disabled, deactivated or
// destroyed leaves its pairs with no exit report; one scaled to nothing stays
// registered but out of the world, so its pairs end with an exit.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ray.h"
#include "platform/core/service.h"
#include "platform/physics/collision.h"
#include "platform/physics/layer_collision_matrix.h"

namespace velmora {

class Collider;
class Rigidbody;
class Runtime;

class PhysicsWorld : public Service {
  public:
    static constexpr float kGravity = -9.81f;
    // Two static or kinematic colliders overlap when a contact point lies
    // deeper than this; exactly touching boxes do not.
    static constexpr float kContactDepth = 1e-3f;
    // A dynamic body resting on something stays in contact with it: the
    // solver holds it at about zero depth, so its pairs count points up to this
    // far apart.
    static constexpr float kRestingGap = 5e-3f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnPhysicsStep(float step) override;

    // Which layers test against which; all pairs on by default.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;

    // The nearest collider on `layerMask` that the ray meets within
    // `maxDistance` (which may be infinite). A ray that starts inside a
    // collider does not hit that collider.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                      bool hitTriggers = true);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                      uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    // The colliders on `layerMask` that overlap the box by more than
    // kContactDepth (a collider exactly touching it is not in it), in the order
    // they were enabled.
    std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                      const Quat& rotation = Quat(1, 0, 0, 0),
                                      uint32_t layerMask = kAllLayers, bool hitTriggers = true);

    // Brings Bullet up to date with the transforms. Steps and queries call it
    // first, so a query sees colliders moved since the last step.
    void SyncTransforms();

    // Colliders taking part now (enabled, on active objects).
    size_t colliderCount() const;

  private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void OnRigidbodyEnabled(Rigidbody& body);
    void OnRigidbodyDisabled(Rigidbody& body);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
