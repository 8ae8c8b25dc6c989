#pragma once
// Where the roads around the lot run, for a lot of W columns and H rows
// (x from 0 to W, z from 0 to H). Exiting cars turn right with a radius of
// 2.5, so every road's first lane lies 2.5 from the lot edge; a corner turn
// from a lane ends 2.5 further out, which gives the ring a second lane on the
// right, bottom and left sides. Traffic runs clockwise seen from above (top
// road towards +x, right road towards -z, bottom road towards -x) and leaves
// the lot up the left side, past the top edge.
//
// End points are placed so that no straight leg of any route ever runs
// backwards: a car's first turn from the edge column nearest a corner ends
// exactly on that road's end point.
//
//   lane x = -4.5 (ring, up)    lane x = -2.5 (out road, up)    lot    x = W + 2.5 / W + 4.5 (down)
//
// The environment lays its road pieces (which are also the road triggers) at
// the positions below; end points and triggers are fixed offsets from them.

#include "level/cell.h"
#include "platform/core/math.h"

namespace velmora::RoadLayout {

constexpr float kTurnRadius = 2.5f;
constexpr float kInnerLane = 2.5f;  // distance of a road's own lane from the lot edge
constexpr float kOuterLane = 4.5f;  // the ring's second lane, reached through a corner
// How far past the top edge the exit way points lie: beyond the view.
constexpr float kExitRun = 12.0f;
// Road width from the lot edge outwards: both lanes with a car's half width to spare.
constexpr float kRoadWidth = 5.5f;
// Triggers start this far out from the lot edge (where the road pieces stand).
constexpr float kTriggerInset = 0.25f;
// Length of a trigger along its edge: enough for the largest grid (16 rows).
constexpr float kTriggerLength = 30.0f;
constexpr float kTriggerHeight = 2.0f;

struct Box {
    Vec3 center;
    Vec3 size;
};

// World positions of the road pieces as the environment lays them out.
inline Vec3 TopRoadPosition(Vec2i grid) {
    return {-0.25f, 0.0f, static_cast<float>(grid.y) + 0.25f};
}
inline Vec3 RightRoadPosition(Vec2i grid) {
    return {static_cast<float>(grid.x) + 0.25f, 0.0f, static_cast<float>(grid.y) + 0.25f};
}
inline Vec3 BottomRoadPosition(Vec2i grid) {
    return {static_cast<float>(grid.x) + 0.25f, 0.0f, -0.25f};
}

// Trigger boxes in the road piece's own space. The top one runs from the
// top-left corner towards +x, the right one from the top-right corner towards
// -z, the bottom one from the bottom-right corner towards -x; the left one
// (the road out of the lot, on the scenery block that never moves) from the
// bottom-left corner towards +z, in world space.
constexpr Box kTopRoadTrigger{{kTriggerLength * 0.5f, 0.5f, kRoadWidth * 0.5f},
                              {kTriggerLength, kTriggerHeight, kRoadWidth}};
constexpr Box kRightRoadTrigger{{kRoadWidth * 0.5f, 0.5f, -kTriggerLength * 0.5f},
                                {kRoadWidth, kTriggerHeight, kTriggerLength}};
constexpr Box kBottomRoadTrigger{{-kTriggerLength * 0.5f, 0.5f, -kRoadWidth * 0.5f},
                                 {kTriggerLength, kTriggerHeight, kRoadWidth}};
constexpr Box kLeftRoadTriggerWorld{
    {-kTriggerInset - kRoadWidth * 0.5f, 0.5f, -kTriggerInset + kTriggerLength * 0.5f},
    {kRoadWidth, kTriggerHeight, kTriggerLength}};

// Road end points (world). Each is where the road's own lane meets the corner.
inline Vec3 TopRoadEndPoint(Vec2i g) {
    return {g.x + 2.0f, 0.0f, g.y + kInnerLane};
}
inline Vec3 RightRoadEndPoint(Vec2i g) {
    return {g.x + kInnerLane, 0.0f, -2.0f};
}
inline Vec3 BottomRoadEndPoint(Vec2i) {
    return {-2.0f, 0.0f, -kInnerLane};
}
// The road out of the lot: its lane straight up, past the top edge.
inline Vec3 LeftOutRoadEndPoint(Vec2i g) {
    return {-kInnerLane, 0.0f, g.y + kExitRun};
}

// The same end points as fixed offsets from the road piece they move with
// (bottom: from the lot origin, which never moves; left: from the top road).
constexpr Vec3 kTopRoadEndPointFromRightRoad{1.75f, 0.0f, 2.25f};
constexpr Vec3 kRightRoadEndPointFromBottomRoad{2.25f, 0.0f, -1.75f};
constexpr Vec3 kBottomRoadEndPointWorld{-2.0f, 0.0f, -kInnerLane};
constexpr Vec3 kLeftOutRoadEndPointFromTopRoad{-kInnerLane + 0.25f, 0.0f, kExitRun - 0.25f};

// Way points of the ring road (PathTransforms), world.
struct WayPoints {
    Vec3 EndPointBottom1;
    Vec3 EndPointRight1;
    Vec3 EndPointRight2;
    Vec3 EndPointTop1;
    Vec3 EndPointTop2;
    Vec3 EndPointTop3;
};
WayPoints WayPointsFor(Vec2i grid);

}  // namespace velmora::RoadLayout
