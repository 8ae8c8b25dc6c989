#pragma once
// A box collider: `size` and `center` in the object's own space, so the
// object's scale scales both.

#include "platform/physics/collider.h"

namespace velmora {

class BoxCollider : public Collider {
  public:
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size);

    ColliderShape ShapeAt(const Vec3& lossyScale) const override;

  private:
    Vec3 center_{0, 0, 0};
    Vec3 size_{1, 1, 1};
};

}  // namespace velmora
