/*
 * Turns a box's own-space fields into a world-unit shape; each setter marks the collider changed
 * so the next sync measures it again.
 */
#include "platform/physics/box_collider.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void BoxCollider::SetCenter(const Vec3& center) {
    center_ = center;
    Changed();
}

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    Changed();
}

ColliderShape BoxCollider::ShapeAt(const Vec3& lossyScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.empty = ColliderShape::IsZeroScale(lossyScale);
    shape.offset = center_ * lossyScale;
    // Size 2 at scale -3 gives 3; size 0 is raised to kMinExtent.
    for (int i = 0; i < 3; ++i)
        shape.halfExtents[i] =
            std::max(std::fabs(size_[i] * lossyScale[i]) * 0.5f, ColliderShape::kMinExtent);
    return shape;
}

}  // namespace velmora
