#pragma once
// A half-line in world space: what a camera gives for a screen point and what
// the physics world casts. `direction` has unit length.

#include "platform/core/math.h"

namespace velmora {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace velmora
