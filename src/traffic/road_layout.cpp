#include "traffic/road_layout.h"

namespace velmora::RoadLayout {

WayPoints WayPointsFor(Vec2i g) {
    const float exitZ = g.y + kExitRun;
    WayPoints w;
    // Bottom road: after its corner at (-2, -2.5) the car runs up the outer left lane.
    w.EndPointBottom1 = {-kOuterLane, 0.0f, exitZ};
    // Right road: its corner ends on the bottom's outer lane, then the left corner, then up.
    w.EndPointRight1 = {-2.0f, 0.0f, -kOuterLane};
    w.EndPointRight2 = {-kOuterLane, 0.0f, exitZ};
    // Top road: down the right's outer lane, along the bottom's outer lane, then up.
    w.EndPointTop1 = {g.x + kOuterLane, 0.0f, -2.0f};
    w.EndPointTop2 = {-2.0f, 0.0f, -kOuterLane};
    w.EndPointTop3 = {-kOuterLane, 0.0f, exitZ};
    return w;
}

}  // namespace velmora::RoadLayout
