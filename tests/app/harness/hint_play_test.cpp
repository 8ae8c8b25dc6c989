// End to end: a shipped level played in the whole headless game by following
// the hint button alone, from the first swipe to the win, in as many swipes as
// the solver's shortest solution.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/harness/headless_run.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/hint_search.h"
#include "app/level_tools/solver.h"
#include "level/game_controller.h"
#include "level/level_database_loader.h"
#include "level/level_objects_spawner.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "presentation/hint_controller.h"
#include "traffic/movable_controller.h"

namespace velmora::harness {
namespace {

// The swipe vector's y points up the screen, so Top is {0, 1} although grid rows count downwards
// from the top.
Vec2 ScreenVector(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left:
            return {-1, 0};
        case SwipeDirection::Right:
            return {1, 0};
        case SwipeDirection::Top:
            return {0, 1};
        case SwipeDirection::Down:
            return {0, -1};
    }
    return {0, 1};
}

// A finishing car needs no more swipes. Once each car left is finishing this turns false, and the
// play loop only runs frames until the win.
bool CarsToSwipe() {
    for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
        if (!LevelObjectsSpawner::GetCar(i).IsFinishing())
            return true;
    }
    return false;
}

// A swipe is due only when touch is enabled, the start stage is over, the stored touch block is
// zero and no car is moving or in a collision movement. Finishing cars are ignored, so the next
// swipe need not wait for one to drive off.
bool AtRest() {
    if (!UITouchHandler::Enabled || GameController::StartStage ||
        PreferenceStore::Current().GetInt(StoredKeys::kBlockTouch) != 0)
        return false;
    for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
        const MovableController& car = LevelObjectsSpawner::GetCar(i);
        if (!car.IsFinishing() && (car.isMoving || car.isCollisionMovement))
            return false;
    }
    return true;
}

// A level past the pedestrians' levels, with no gate barrier, that needs a car moved aside.
int LevelToFollow(const LevelDatabase& database) {
    for (int level = 100; level < database.LevelsCount(); ++level) {
        const Level& data = *database.GetLevel(level);
        bool gate = false;
        for (const ObstacleData& o : data.obstacles)
            gate = gate || o.element->id == "gatebarrier";
        // Testing the gate first spares a solver run on levels that are ruled out anyway. The -1
        // returned when no level fits is caught by the test's first assertion.
        if (!gate && level_tools::Solve(level_tools::BoardFromLevel(data)).Repositions() > 0)
            return level;
    }
    return -1;
}

TEST(HintPlayTest, AShippedLevelIsWonByFollowingTheHintsAlone) {
    const std::string pack = std::string(VELMORA_ASSETS_DIR) + "/levels.json";
    const LevelDatabase database = LoadLevelDatabase(pack);
    const int level = LevelToFollow(database);
    ASSERT_GE(level, 0);
    const std::size_t least =
        level_tools::Solve(level_tools::BoardFromLevel(*database.GetLevel(level))).swipes.size();

    HeadlessOptions options;
    options.headless = true;
    options.skipSplash = true;
    options.levels = pack;
    options.level = level;
    options.directLevel = level;
    options.seed = 1;
    options.development = true;  // coins for the hints past the free ones
    // The process id keeps test runs side by side out of each other's data, and the removal below
    // clears what an earlier process with the same id left.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("velmora-hint-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    options.dataDir = data.string();
    HintController::InstallSearch(level_tools::FindHint);

    std::size_t swipes = 0;
    bool won = false;
    std::ostringstream out;
    // A failed ASSERT in this lambda returns from the lambda alone: won stays false, and the code
    // after PlayDriven still runs.
    PlayDriven(options, out, [&](HeadlessControls& game) {
        // The bound of 18000 passes ends a game that never reaches the win. Passes are not frames:
        // one that asks for a hint can run up to 600 more.
        for (int frame = 0; frame < 60 * 300 && !GameController::WinStage; ++frame) {
            if (!AtRest() || !CarsToSwipe()) {
                game.Frame();
                continue;
            }
            Button* button = FindButtonByName("HintButton");
            ASSERT_NE(button, nullptr);
            button->Click();
            HintController& hint = *HintController::instance;
            // The search is polled, with a real pause of at least 1 ms and one game frame per
            // round. If it is still running after 600 rounds, the check on the shown car decides.
            for (int wait = 0; wait < 600 && hint.Searching(); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                game.Frame();
            }
            ASSERT_GE(hint.ShownCar(), 0) << "after " << swipes << " swipes: " << hint.Message();
            game.Swipe(hint.ShownCar(), ScreenVector(hint.ShownDirection()));
            ++swipes;
        }
        won = GameController::WinStage;
    });
    // The installed search is static state that would outlast this test, so an empty one replaces
    // it.
    HintController::InstallSearch({});
    std::filesystem::remove_all(data);
    EXPECT_TRUE(won) << "level " << level << " after " << swipes << " swipes";
    EXPECT_EQ(swipes, least) << "level " << level;
}

}  // namespace
}  // namespace velmora::harness
