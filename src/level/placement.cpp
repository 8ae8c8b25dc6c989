#include "level/placement.h"

namespace velmora {

Placement PlacePiece(Vec2i size, Vec2i anchor, int angle, int levelHeight) {
    Placement p;
    p.euler = Vec3(0.0f, static_cast<float>(angle), 0.0f);

    Quat rotation = EulerToQuat(p.euler);
    p.offset = rotation * Vec3(static_cast<float>(size.x), 0.0f, -static_cast<float>(size.y)) * 0.5f;

    p.position =
        p.offset + Vec3(static_cast<float>(anchor.x), 0.0f, static_cast<float>(levelHeight - anchor.y));

    // The turned footprint hangs off a corner of the anchor cell other than its
    // top-left one; move it back over the anchor cell.
    switch (angle) {
        case 90:
        case -270:
            p.position += Vec3(1, 0, 0);
            break;
        case 180:
        case -180:
            p.position += Vec3(1, 0, -1);
            break;
        case 270:
        case -90:
            p.position += Vec3(0, 0, -1);
            break;
        default:
            break;
    }
    return p;
}

}  // namespace velmora
