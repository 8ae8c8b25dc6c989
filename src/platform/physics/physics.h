/*
 * Forwards each call to the physics world of the current runtime, looked up anew every time, so no
 * state is kept here. The queries sync colliders with their transforms first, so they see moves
 * made since the last step.
 */
#pragma once
// The current runtime's physics queries, as game code calls them:
//   if (auto hit = Physics::Raycast(camera.ScreenPointToRay(p), 200, LayerBit(8))) ...

#include <optional>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/physics/physics_world.h"

namespace velmora::Physics {

inline std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = PhysicsWorld::kInfinity,
                                         uint32_t layerMask = kAllLayers, bool hitTriggers = true) {
    return Runtime::Current().Get<PhysicsWorld>().Raycast(ray, maxDistance, layerMask, hitTriggers);
}

// The direction need not have unit length, since the world normalises it: (0, 0, 5) with
// maxDistance 10 reaches at most 10 units. A zero direction or a maxDistance of 0 finds nothing.
inline std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                         float maxDistance = PhysicsWorld::kInfinity,
                                         uint32_t layerMask = kAllLayers, bool hitTriggers = true) {
    return Runtime::Current().Get<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask,
                                                          hitTriggers);
}

// Half extents of (1, 1, 1) cover a box 2 units wide. Each collider is listed once, in the order
// of registration.
inline std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                         const Quat& rotation = Quat(1, 0, 0, 0),
                                         uint32_t layerMask = kAllLayers, bool hitTriggers = true) {
    return Runtime::Current().Get<PhysicsWorld>().OverlapBox(center, halfExtents, rotation, layerMask,
                                                             hitTriggers);
}

// Takes effect for pairs already found at the next sync, not at once.
inline void SetLayerCollision(int a, int b, bool collide) {
    Runtime::Current().Get<PhysicsWorld>().SetLayerCollision(a, b, collide);
}

}  // namespace velmora::Physics
