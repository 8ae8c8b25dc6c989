// The level controller: the win's coin amount, what the last car's finish does,
// the replay, the question about other exiting cars, and the win particles.

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "level/environment_controller.h"
#include "level/environment_win_panel.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/level_objects_spawner.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "traffic/movable_controller.h"

namespace velmora {
namespace {

struct CoinCase {
    int cars, levelId, coins;
};

TEST(WinCoins, AmountByCarsAndLevelParity) {
    // The rows fit two coins a car, held between 14 + r and 24 + r, where r is levelId % 2. So 7
    // cars on level 3 give 14, raised to 15, 8 cars give 16 on either parity, and 13 cars on level
    // 0 give 26, cut to 24. For level -1, r is -1, which lowers the floor to 13.
    for (CoinCase c : {CoinCase{5, 0, 14}, CoinCase{5, 1, 15}, CoinCase{0, 0, 14}, CoinCase{7, 3, 15},
                       CoinCase{8, 0, 16}, CoinCase{8, 1, 16}, CoinCase{12, 1, 24}, CoinCase{13, 0, 24},
                       CoinCase{13, 1, 25}, CoinCase{20, 4, 24}, CoinCase{20, 5, 25},
                       // The remainder takes the level id's sign.
                       CoinCase{1, -1, 13}, CoinCase{30, -3, 23}})
        EXPECT_EQ(LevelController::WinCoinsAmount(c.cars, c.levelId), c.coins)
            << c.cars << " cars, level " << c.levelId;
}

class LevelControllerTest : public testing::GameFixture {
  protected:
    // Starts the game on `level` and waits until its cars have popped in and touch is on.
    void Play(const std::string& level) {
        // The level text has to be loaded before the scene starts, since the scene builds its cars
        // from it.
        Load(testing::LevelsJson({level}));
        StartGameScene();
        Advance(1.6);
        // A fatal assertion needs a function that returns void, and it leaves only this helper:
        // the calling test goes on with the failure recorded.
        ASSERT_TRUE(UITouchHandler::Enabled);
    }
};

TEST_F(LevelControllerTest, TheLastCarsFinishWinsTheLevel) {
    Play(testing::Level(4, 6, 2));
    // The reference stays usable after the finish, because a finished car is switched off and
    // taken out of the spawner's list, not destroyed.
    MovableController& first = LevelObjectsSpawner::GetCar(0);
    LevelController::MovableFinished(first);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_EQ(LevelObjectsSpawner::MovablesCount(), 1);
    EXPECT_FALSE(GameController::WinStage);

    // The list has closed up after the first finish, so index 0 now names the second car. Its
    // finish empties the board, and that is what sets the win stage.
    LevelController::MovableFinished(LevelObjectsSpawner::GetCar(0));
    EXPECT_TRUE(GameController::WinStage);
    EXPECT_FALSE(UITouchHandler::Enabled);
    EnvironmentController& environment = *LevelController::Environment;
    // Two cars would make 4 coins, which the even level's floor raises to 14.
    EXPECT_EQ(environment.winAmountOfCoins, 14);  // 2 cars on level 0
    EXPECT_TRUE(environment.EnvironmentWinPanel().winCanvas->activeSelf());
    EXPECT_EQ(environment.coinsGatherTrigger->transform().position(),
              environment.EnvironmentWinPanel().CoinGatherPoint());
    // The win amount is paid only through the environment's CollectCoins.
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), 0);
}

// The panel pays a fixed 100 coins on its own path, whatever the win amount is. The level has
// eight cars so that the win amount, 16, differs from both the floor of 14 and the 100.
TEST_F(LevelControllerTest, TheWinPanelsCoinsPanelPaysAHundredCoins) {
    Play(testing::Level(8, 6, 8));
    for (int i = 0; i < 8; ++i)
        LevelController::MovableFinished(LevelObjectsSpawner::GetCar(0));
    EnvironmentController& environment = *LevelController::Environment;
    // Eight cars at two coins each make 16. The board is empty by now and zero cars would give 14,
    // so the amount goes by the cars the level had, not by those left.
    ASSERT_EQ(environment.winAmountOfCoins, 16);
    // A balance that is not zero tells adding from overwriting: 5 + 100 must give 105.
    prefs().SetInt(StoredKeys::kTotalCash, 5);

    environment.EnvironmentWinPanel().ShowCoinsPanel();

    EXPECT_EQ(environment.collectedAmount, 100);
    EXPECT_EQ(environment.EnvironmentWinPanel().coinsText->text, " +100");
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), 105);
    EXPECT_FALSE(UITouchHandler::Enabled);  // no additional coin animation: touch stays off
}

TEST_F(LevelControllerTest, LevelcountCountsFourWinsAndResetsAtTheFifth) {
    Play(testing::Level(4, 6, 1));
    std::vector<int> counts;
    for (int win = 0; win < 6; ++win) {
        // Each win takes the only car off the board, so it is spawned again before the next
        // finish. With one car a level, every finish is a win.
        LevelObjectsSpawner::SpawnCars(true);
        LevelController::MovableFinished(LevelObjectsSpawner::GetCar(0));
        counts.push_back(prefs().GetInt(StoredKeys::kLevelCount));
    }
    // The stored count goes back to 0 at the fifth win instead of reaching 5, so the sixth win
    // starts a new round at 1.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1}));
}

TEST_F(LevelControllerTest, EveryFifthWinRefreshesTheStripsOnTheNextUnitOfEach) {
    Play(testing::Level(4, 6, 1));
    std::vector<std::string> calls;
    // The listener is added after the scene is up, so the strips' first loads are not in the list
    // and the expected calls start with a destroy.
    runtime->Get<ads_sdk::AdsSdk>().AddCallListener([&calls](const ads_sdk::AdsSdk::Call& c) {
        if (c.format == "Banner" && (c.event == "load" || c.event == "destroy"))
            calls.push_back(c.event + " " + c.unit);
    });
    // Fifteen wins make three refreshes, at wins 5, 10 and 15, enough to go through all three
    // units and come back to the first.
    for (int win = 0; win < 15; ++win) {
        LevelObjectsSpawner::SpawnCars(true);
        LevelController::MovableFinished(LevelObjectsSpawner::GetCar(0));
        Advance(1.0);
    }
    const std::string a = "velmora-unit/adaptive-", b = "velmora-unit/banner-";
    std::vector<std::string> expected;
    // Each entry is one refresh, "old new", split at the space. Both old strips are destroyed
    // before either new one is loaded, adaptive first each time, which gives 3 * 4 = 12 calls in a
    // fixed order.
    for (const char* from_to : {"main b", "b c", "c main"}) {
        const std::string pair(from_to);
        const std::string from = pair.substr(0, pair.find(' ')), to = pair.substr(pair.find(' ') + 1);
        for (const std::string& call :
             {"destroy " + a + from, "destroy " + b + from, "load " + a + to, "load " + b + to})
            expected.push_back(call);
    }
    EXPECT_EQ(calls, expected);
}

TEST_F(LevelControllerTest, AFinishReportedForACarOffTheBoardStillDisablesItAndWinsAgain) {
    Play(testing::Level(4, 6, 1));
    MovableController& car = LevelObjectsSpawner::GetCar(0);
    LevelController::MovableFinished(car);
    // Cleared by hand so that the flag can be true afterwards only if the second report wins
    // again. The stored count of 2 shows that this win is counted like the first.
    GameController::WinStage = false;
    LevelController::MovableFinished(car);
    EXPECT_TRUE(GameController::WinStage);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kLevelCount), 2);
}

TEST_F(LevelControllerTest, AReplayDuringAReplayRestartsIt) {
    Play(testing::Level(4, 6, 3));
    GameController::ReplayLevel();
    EXPECT_TRUE(LevelController::isReplaying);
    // The handle tells a restart from an ignored call: isReplaying is true in both cases, but only
    // a restart changes the handle.
    const RoutineHandle first = LevelController::replayRoutine;
    Advance(0.2);
    GameController::ReplayLevel();  // ignored while one runs
    EXPECT_EQ(LevelController::replayRoutine, first);

    // The game controller's call is dropped while a replay runs, but the level controller's own
    // call is not: it stops the running routine and starts a new one, so two replays never move
    // the same cars at once.
    LevelController::ReplayLevel();
    EXPECT_TRUE(LevelController::isReplaying);
    EXPECT_NE(LevelController::replayRoutine, first);
    EXPECT_FALSE(LevelController::instance->IsRunning(first));

    // Bounce-out of 3 cars (3 steps of 0.05 s, then 0.15 + 0.5 s), then the bounce-in.
    Advance(1.5);
    // The bounce-out takes 3 * 0.05 + 0.15 + 0.5 = 0.8 s, which leaves 0.7 s of the 1.5 for the
    // bounce-in.
    EXPECT_FALSE(LevelController::isReplaying);
    ASSERT_EQ(LevelObjectsSpawner::MovablesCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(LevelObjectsSpawner::GetCar(i).gameObject().activeSelf());
        // The scale is compared exactly, so the bounce-in must end on 1 and not merely near it.
        EXPECT_EQ(LevelObjectsSpawner::GetCar(i).transform().localScale(), Vec3(1));
    }
}

TEST_F(LevelControllerTest, AnotherExitingCarIsCloseWhenNearAndNotFarAhead) {
    // Two cars of length 2 exiting by the top road; `current` asks about `other`.
    Play(testing::Level(4, 6, 2));
    MovableController& current = LevelObjectsSpawner::GetCar(0);
    MovableController& other = LevelObjectsSpawner::GetCar(1);
    Collider& topRoad = *LevelController::Environment->topRoad->gameObject().GetComponent<Collider>();
    other.isMoving = true;
    // `other` enters the road first, so it is already exiting when `current` arrives. The
    // assertions below hold the setup to two finishing cars of which `other` is not itself
    // waiting.
    other.OnTriggerEnter(topRoad);
    current.isMoving = true;
    current.OnTriggerEnter(topRoad);
    ASSERT_TRUE(current.IsFinishing() && other.IsFinishing());
    ASSERT_FALSE(other.IsWaitingForOtherCarToPass());

    const Vec3 finish = LevelController::GetFinishPosition(*current.Road());
    const Vec3 towards(1, 0, 0);
    // Twenty units short of the end point leaves room for every row: even 2.5 ahead, `other` still
    // has 17.5 units to go.
    current.SetPosition(finish - towards * 20.0f);
    struct Case {
        float ahead;  // how much nearer the end point `other` stands
        bool close;
    };
    // Within (2 + 2) / 2 + 10 = 12 units, and at most its own length (2) ahead.
    for (Case c : {Case{-10.5f, true}, Case{-11.9f, true}, Case{-12.5f, false}, Case{1.5f, true},
                   Case{2.5f, false}, Case{0, true}}) {
        // A negative value puts `other` behind. At -11.9 it is within 12 units and close, at -12.5
        // it is not. At 2.5 it is well within 12 units but more than its length of 2 ahead, so it
        // does not count.
        other.SetPosition(current.Position() + towards * c.ahead);
        EXPECT_EQ(LevelController::IsOtherFinishingMovableClose(current), c.close) << c.ahead;
    }
}

TEST_F(LevelControllerTest, TheWinParticlesComeOnAtTheFirstPollOfTheWinStage) {
    Play(testing::Level(4, 6, 1));
    auto* check = runtime->FindObjectOfType<CheckFinishLevel>();
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->_Winparticle->activeSelf());
    // The flag is set directly, with no car finishing, so the particles are shown to depend on the
    // flag alone.
    GameController::WinStage = true;
    Advance(0.12);
    EXPECT_TRUE(check->isFinished);
    EXPECT_TRUE(check->_Winparticle->activeSelf());

    // Hide clears isFinished as well as the particles. The win stage is still on, so the next poll
    // takes it as a new finish and shows them again.
    check->Hide();
    EXPECT_FALSE(check->_Winparticle->activeSelf());
    EXPECT_FALSE(check->isFinished);
    Advance(0.12);
    EXPECT_TRUE(check->_Winparticle->activeSelf());
}

}  // namespace
}  // namespace velmora
