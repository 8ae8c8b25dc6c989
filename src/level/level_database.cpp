/*
 * Looks up levels and kinds by position through one bounds-checked helper, and tutorials by the
 * address of their level.
 */
#include "level/level_database.h"

namespace velmora {
namespace {

template <typename T>
const T* At(const std::vector<std::unique_ptr<T>>& items, int index) {
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return nullptr;
    return items[static_cast<size_t>(index)].get();
}

}  // namespace

const Level* LevelDatabase::GetLevel(int index) const {
    return At(levels, index);
}

const Obstacle* LevelDatabase::GetObstacle(int index) const {
    return At(obstacles, index);
}

const MovableObject* LevelDatabase::GetMovableObject(int index) const {
    return At(movableObjects, index);
}

const TutorialLevelData* LevelDatabase::GetTutorial(const Level* level) const {
    // A null level has to match nothing, or it would equal the null levelRef of a tutorial whose
    // level could not be resolved.
    for (const TutorialLevelData& tutorial : tutorials)
        if (level != nullptr && tutorial.levelRef == level)
            return &tutorial;
    return nullptr;
}

}  // namespace velmora
