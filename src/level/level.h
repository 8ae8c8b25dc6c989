#pragma once
// One level: a grid of unit cells with its obstacle and car placements.
// Placement records are identity keys for the pieces built from them (the same
// record always stands for the same car of the same level), so a loaded level
// never moves or copies them.

#include <vector>

#include "level/cell.h"
#include "level/movable_object.h"
#include "level/obstacle.h"

namespace velmora {

// The largest grid side, and so the largest footprint side, a level may have:
// far beyond any parking lot, and what every level tool can handle.
inline constexpr int kMaxGridSide = 200;

struct ObstacleData {
    const velmora::Obstacle* element = nullptr;  // kind, held by the level database
    Vec2i position{0, 0};                        // anchor cell
    int angle = 0;                               // yaw in degrees

    const velmora::Obstacle* Obstacle() const { return element; }
    Vec2i Position() const { return position; }
    int Angle() const { return angle; }
};

struct MovableObjectData {
    const velmora::MovableObject* element = nullptr;  // kind, held by the level database
    Vec2i position{0, 0};                             // anchor cell
    int angle = 0;                                    // yaw in degrees

    const velmora::MovableObject* MovableObject() const { return element; }
    Vec2i Position() const { return position; }
    int Angle() const { return angle; }
};

struct Level {
    Vec2i size{1, 1};                               // columns (x) and rows (y)
    std::vector<ObstacleData> obstacles;            // in build order
    std::vector<MovableObjectData> movableObjects;  // in build order; index = spawned-car index

    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    Vec2i Size() const { return size; }
    const std::vector<MovableObjectData>& MovableObjects() const { return movableObjects; }
    int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
    // The index must lie within the obstacles.
    const ObstacleData& GetObstacle(int index) const { return obstacles.at(static_cast<size_t>(index)); }
};

}  // namespace velmora
