/*
 * Decides when a scale leaves no shape, and fits a world-aligned box around a turned one.
 */
#include "platform/physics/collider_shape.h"

#include <cmath>

namespace velmora {

bool ColliderShape::IsZeroScale(const Vec3& s) {
    // One flat axis is enough: (1, 0, 1) counts as zero. NaN would pass the size comparison, hence
    // the isfinite test.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(s[i]) || std::fabs(s[i]) < kZeroScale)
            return true;
    return false;
}

Bounds ColliderShape::BoundsAt(const Vec3& position, const Quat& rotation) const {
    Vec3 center = position + rotation * offset;
    if (empty)
        return Bounds{center, Vec3(0)};
    Vec3 extents;
    if (kind == Kind::Box) {
        glm::mat3 r = glm::mat3_cast(rotation);
        // glm indexes by column, then row. Half extents (1, 2, 3) turned 90 degrees about y give
        // (3, 2, 1).
        for (int row = 0; row < 3; ++row)
            extents[row] = std::fabs(r[0][row]) * halfExtents.x + std::fabs(r[1][row]) * halfExtents.y +
                           std::fabs(r[2][row]) * halfExtents.z;
    } else {
        Vec3 along(0);
        along[axis] = height * 0.5f - radius;
        Vec3 half = rotation * along;
        extents = glm::abs(half) + Vec3(radius);
    }
    return Bounds{center, extents};
}

}  // namespace velmora
