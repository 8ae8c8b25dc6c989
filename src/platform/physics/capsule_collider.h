#pragma once
// A capsule collider: a cylinder of `height` (caps included) and `radius`
// along one of the object's axes, `direction` 0, 1 or 2 for x, y or z.

#include "platform/physics/collider.h"

namespace velmora {

class CapsuleCollider : public Collider {
  public:
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    // The radius scales with the larger of the two cross axes; a height shorter
    // than the two caps gives a sphere.
    ColliderShape ShapeAt(const Vec3& lossyScale) const override;

  private:
    Vec3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace velmora
