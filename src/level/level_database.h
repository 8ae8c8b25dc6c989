#pragma once
// The level database: every level in play order, every car and obstacle kind a
// level can place, and the tutorials. Read-only once loaded; levels, kinds and
// placement records keep their addresses for the database's whole life, so
// pointers to them stay valid (the database itself may be moved, not copied).

#include <memory>
#include <vector>

#include "level/level.h"
#include "level/tutorial_data.h"

namespace velmora {

struct LevelDatabase {
    std::vector<std::unique_ptr<Level>> levels;
    std::vector<std::unique_ptr<Obstacle>> obstacles;
    std::vector<std::unique_ptr<MovableObject>> movableObjects;
    std::vector<TutorialLevelData> tutorials;

    int LevelsCount() const { return static_cast<int>(levels.size()); }
    int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
    int MovableObjectsCount() const { return static_cast<int>(movableObjects.size()); }

    // nullptr when `index` is negative or not below the count.
    const Level* GetLevel(int index) const;
    const Obstacle* GetObstacle(int index) const;
    const MovableObject* GetMovableObject(int index) const;

    // The first tutorial of that very level, or nullptr.
    const TutorialLevelData* GetTutorial(const Level* level) const;
};

}  // namespace velmora
