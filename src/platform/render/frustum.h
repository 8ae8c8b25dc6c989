#pragma once
// The six planes of a view volume, taken from a view-projection matrix with
// clip depth -w..w. A box is outside when it lies wholly behind one plane; the
// test is conservative near the volume's edges, as culling needs.

#include <array>

#include "platform/core/bounds.h"
#include "platform/core/math.h"

namespace velmora {

class Frustum {
  public:
    explicit Frustum(const Mat4& viewProjection);

    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& bounds) const;

  private:
    // (normal, d): inside when dot(normal, p) + d >= 0.
    std::array<Vec4, 6> planes_;
};

}  // namespace velmora
