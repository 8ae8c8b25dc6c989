/*
 * Extracts six planes from a view-projection matrix and tests points and boxes against them,
 * stopping at the first plane that rules one out.
 */
#include "platform/render/frustum.h"

namespace velmora {

Frustum::Frustum(const Mat4& m) {
    // glm indexes by column first, so a row is gathered across the four columns.
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Each plane is a clip condition: x >= -w becomes r3 + r0, and x <= w becomes r3 - r0. The
    // normals are not unit length, so only the sign of a plane's value has meaning.
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Frustum::Contains(const Vec3& p) const {
    for (const Vec4& pl : planes_)
        if (glm::dot(Vec3(pl), p) + pl.w < 0)
            return false;
    return true;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vec4& pl : planes_) {
        Vec3 n(pl);
        // The corner furthest along the plane's normal.
        Vec3 far =
            b.center + Vec3(n.x >= 0 ? b.extents.x : -b.extents.x, n.y >= 0 ? b.extents.y : -b.extents.y,
                            n.z >= 0 ? b.extents.z : -b.extents.z);
        if (glm::dot(n, far) + pl.w < 0)
            return false;
    }
    return true;
}

}  // namespace velmora
