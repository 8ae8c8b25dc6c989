#pragma once
// Where the runtime meets Bullet: conversions of vectors and rotations, and the
// Bullet shape for a collider shape. Only the physics world's sources include it.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/core/math.h"
#include "platform/physics/collider_shape.h"

namespace velmora::bullet {

inline btVector3 ToBt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vec3 FromBt(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform Pose(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// A box keeps its margin inside its extents; a capsule's margin is its radius.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape);

}  // namespace velmora::bullet
