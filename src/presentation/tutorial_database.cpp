/*
 * Copies a level file's tutorials into the controller's list and finds one by the level's address,
 * not its contents, so an equal copy of a level gets nullptr.
 */
#include "presentation/tutorial_database.h"

#include "level/level_database.h"

namespace velmora {

const TutorialInfo* TutorialDatabase::GetTutorial(const velmora::Level& level) const {
    for (const TutorialInfo& info : tutorials)
        if (info.Level() == &level)
            return &info;
    return nullptr;
}

TutorialDatabase TutorialDatabase::FromLevelDatabase(const LevelDatabase& levels) {
    TutorialDatabase database;
    for (const TutorialLevelData& data : levels.tutorials)
        database.tutorials.push_back(TutorialInfo{data.Level(), data.steps});
    return database;
}

}  // namespace velmora
