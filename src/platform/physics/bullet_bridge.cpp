#include "platform/physics/bullet_bridge.h"

namespace velmora::bullet {

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape) {
    if (shape.kind == ColliderShape::Kind::Box)
        return std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
    // Bullet's capsule height is the distance between the centres of its caps.
    btScalar between = shape.height - 2.0f * shape.radius;
    switch (shape.axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(shape.radius, between);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(shape.radius, between);
        default:
            return std::make_unique<btCapsuleShape>(shape.radius, between);
    }
}

}  // namespace velmora::bullet
