/*
 * Measures a capsule in world units from its own-space fields; each setter marks the collider
 * changed so that the next sync measures it again.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/check.h"

namespace velmora {

void CapsuleCollider::SetCenter(const Vec3& center) {
    center_ = center;
    Changed();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Changed();
}

void CapsuleCollider::SetDirection(int direction) {
    VELMORA_CHECK(direction >= 0 && direction <= 2, "capsule direction must be 0, 1 or 2 (x, y, z)");
    direction_ = direction;
    Changed();
}

ColliderShape CapsuleCollider::ShapeAt(const Vec3& lossyScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.empty = ColliderShape::IsZeroScale(lossyScale);
    shape.offset = center_ * lossyScale;
    shape.axis = direction_;
    Vec3 s = glm::abs(lossyScale);
    // The modulo picks the two axes other than direction_: along y with scale (1, 2, 3), max(3, 1)
    // = 3 turns radius 0.5 into 1.5.
    float cross = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    shape.radius = std::max(std::fabs(radius_) * cross, ColliderShape::kMinExtent);
    // The floor keeps the cap distance in MakeShape from going negative. Height 2 at y scale 2 is
    // 4, above 2 * 1.5 = 3.
    shape.height = std::max(std::fabs(height_) * s[direction_], 2.0f * shape.radius);
    return shape;
}

}  // namespace velmora
