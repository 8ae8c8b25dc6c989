/*
 * Makes the level at a given index the current one, bypassing the game's own choice of level. It
 * sets both level ids, then builds the level, the camera and the level display from the same
 * entry.
 */
#include "app/harness/direct_level.h"

#include <stdexcept>
#include <string>

#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/level_database.h"
#include "presentation/camera_controller.h"
#include "presentation/ui_controller.h"

namespace velmora::harness {

void BuildLevelDirectly(int index) {
    const Level* level = GameController::LevelDatabase().GetLevel(index);
    if (!level)
        throw std::runtime_error("no level " + std::to_string(index) + " in the level list of " +
                                 std::to_string(GameController::LevelDatabase().LevelsCount()) + " levels");
    // A fresh start at this index built it already, unless the game replaced it.
    if (LevelController::CurrentLevel == level)
        return;
    // The ids are set before the level is built, so code running during the build sees the new
    // index.
    GameController::SetCurrentLevelId(index);
    GameController::SetActualLevelId(index);
    LevelController::InitLevelWithLogo(*level);
    CameraController::Init(*level);
    UIController::SetLevel(index);
}

}  // namespace velmora::harness
