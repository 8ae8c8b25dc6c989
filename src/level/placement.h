#pragma once
// The one rule that turns a piece's footprint, anchor cell and yaw into its world
// rotation and position. Cars and obstacles are both placed by it.

#include "level/cell.h"
#include "platform/core/math.h"

namespace velmora {

struct Placement {
    Vec3 euler;     // (0, angle, 0)
    Vec3 offset;    // half-extent of the footprint, turned by the yaw; pieces keep it
    Vec3 position;  // world position of the piece's centre
};

// `size` is the footprint at angle 0 (x cells along world x, y cells along world -z),
// `anchor` the anchor cell, `levelHeight` the grid's number of rows. The angle-0
// footprint, whose first cell is the anchor, is turned about the anchor cell's centre
// for the quarter turns; any other angle gets its yaw and half-extent only.
Placement PlacePiece(Vec2i size, Vec2i anchor, int angle, int levelHeight);

}  // namespace velmora
