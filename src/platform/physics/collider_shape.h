#pragma once
// A collider's shape in world units, placed relative to its object's world
// position and rotation: what the physics world builds a Bullet shape from and
// what a collider's bounds are measured on.

#include "platform/core/bounds.h"
#include "platform/core/math.h"

namespace velmora {

struct ColliderShape {
    enum class Kind { Box, Capsule };

    // Below this a half extent or radius is raised to it, so that an object
    // scaling up from almost nothing never hands Bullet a degenerate shape.
    static constexpr float kMinExtent = 1e-4f;
    // A scale component smaller than this (in size) leaves the collider out of the world.
    static constexpr float kZeroScale = 1e-6f;

    Kind kind = Kind::Box;
    // Scaled to nothing on some axis (or not finite): the collider takes part in nothing.
    bool empty = false;
    // The collider's centre from the object's origin, scaled, in the object's axes.
    Vec3 offset{0, 0, 0};
    Vec3 halfExtents{0, 0, 0};  // box
    float radius = 0;           // capsule
    float height = 0;           // capsule, end to end, caps included (at least 2 * radius)
    int axis = 1;               // capsule: 0, 1, 2 for x, y, z

    bool operator==(const ColliderShape&) const = default;

    // True when `lossyScale` leaves nothing of a shape.
    static bool IsZeroScale(const Vec3& lossyScale);
    // World-space box around the shape for an object at `position` turned by `rotation`.
    Bounds BoundsAt(const Vec3& position, const Quat& rotation) const;
};

}  // namespace velmora
