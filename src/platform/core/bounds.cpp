/*
 * Builds, tests, grows and transforms axis-aligned boxes held as centre and half extents, deriving
 * the corners when needed.
 */
#include "platform/core/bounds.h"

#include <cmath>

namespace velmora {

Bounds Bounds::FromMinMax(const Vec3& min, const Vec3& max) {
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(const Vec3& p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    // Touching faces count: on one axis, centres 3 apart with extents 1 and 2 still intersect.
    Vec3 d = glm::abs(center - o.center), reach = extents + o.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

// A default box is the point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(const Vec3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // Centre moves as a point; the extents grow by the absolute linear part.
    Vec3 c = Vec3(m * Vec4(center, 1.0f));
    glm::mat3 a(m);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            a[col][row] = std::fabs(a[col][row]);
    // Extents (1,1,1) turned 45 degrees about y become about (1.41, 1, 1.41).
    return Bounds{c, a * extents};
}

}  // namespace velmora
