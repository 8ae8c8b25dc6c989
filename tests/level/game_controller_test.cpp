// The game controller: scene start, the start stage, progression through and
// past the level list, the coin balance between its two keys, skins, weather.

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "game_fixture.h"
#include "level/coin_balance.h"
#include "level/environment_controller.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/level_objects_spawner.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/device/device_info.h"
#include "platform/kit/random.h"
#include "support/log_recorder.h"
#include "traffic/movable_controller.h"

namespace velmora {
namespace {

using Key = PrefsSettings::Key;

// Tests read and write progress through two stored keys: CurrentLevelID is the running counter,
// ActualLevelID the level that was picked. A test first loads levels, since settings() and assets
// exist only after that, then stores progress, and then starts the scene, which reads it.
class GameControllerTest : public testing::GameFixture {
  protected:
    // `count` levels of one car.
    void LoadLevels(int count) {
        std::vector<std::string> levels;
        // Sizes cycle through 4 to 8 columns and, every five levels, 6 to 13 rows: level 7 is 5 x
        // 7. From level 40 on they repeat, which is harmless because the tests tell levels apart
        // by address and not by size.
        for (int i = 0; i < count; ++i)
            levels.push_back(testing::Level(4 + i % 5, 6 + i / 5 % 8, 1));
        Load(testing::LevelsJson(levels));
    }
    int Current() { return settings().GetInt(Key::CurrentLevelID); }
    int Actual() { return settings().GetInt(Key::ActualLevelID); }
    // Called before StartGameScene it plays the part of a saved game; called later it rewinds
    // progress between steps.
    void SetProgress(int current, int actual) {
        settings().SetInt(Key::CurrentLevelID, current);
        settings().SetInt(Key::ActualLevelID, actual);
    }
    // The pointer belongs to the loaded assets, so another Load makes it stale.
    const Level* LevelAt(int index) { return assets->levels.GetLevel(index); }
};

// With nothing stored, both level keys, the cash and the step count must read 0. Play then begins
// by itself, and the two waits bracket that moment.
TEST_F(GameControllerTest, AFreshInstallStartsLevelZeroInTheStartStageAndPlaysHalfASecondLater) {
    Load(testing::LevelsJson(testing::OneCarLevels(3)));
    StartGameScene();

    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Actual(), 0);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), 0);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kActiveLevel), 0);
    EXPECT_EQ(LevelController::CurrentLevel, LevelAt(0));
    EXPECT_TRUE(GameController::StartStage);
    EXPECT_FALSE(GameController::WinStage);
    // The cars are placed when play begins, so the board is still empty here.
    EXPECT_TRUE(LevelObjectsSpawner::IsMovablesEmpty());

    // Together with the scene's first frame of 1/60 s this makes about 0.487 s, just short of the
    // half second; the next 0.04 s goes past it.
    Advance(0.47);
    EXPECT_TRUE(GameController::StartStage);
    Advance(0.04);
    EXPECT_FALSE(GameController::StartStage);
    EXPECT_EQ(LevelObjectsSpawner::MovablesCount(), 1);
}

// One row of the progression rule: the list length, the progress stored before the step, and what
// the step may lead to. A range of one, such as [3, 4), means an exact pick.
struct NextLevelCase {
    int levels, current, actual;
    int low, high;        // the new ActualLevelID lies in [low, high)
    bool counterFollows;  // CurrentLevelID jumps to the pick
};

class NextLevelRule : public GameControllerTest, public ::testing::WithParamInterface<NextLevelCase> {};

// Each round puts the same progress back and takes one step, so 25 rounds sample one situation 25
// times. The step count is left alone between rounds and therefore adds up.
TEST_P(NextLevelRule, PicksWithinItsRangeAndNeverTheSameLevelTwice) {
    const NextLevelCase c = GetParam();
    LoadLevels(c.levels);
    StartGameScene();
    // A fixed seed makes the picks the same on each run. It is set after the scene start, so draws
    // made while starting cannot shift them.
    Random::Seed(7);
    std::set<int> picks;
    for (int round = 0; round < 25; ++round) {
        SetProgress(c.current, c.actual);
        GameController::CalculateNextLevel(true);  // as the next-level button does
        const int pick = Actual();
        picks.insert(pick);
        EXPECT_GE(pick, c.low);
        EXPECT_LT(pick, c.high);
        // With a single level the pick has to repeat: the row with one level goes from 0 to 0. A
        // wider range leaves another level to take, so a repeat there is an error.
        if (c.high - c.low > 1) {
            EXPECT_NE(pick, c.actual);
        }
        // Either the counter takes the pick's value, or it goes up by one whatever was picked:
        // from 148 it reads 149 even if level 12 comes up.
        EXPECT_EQ(Current(), c.counterFollows ? pick : c.current + 1);
        EXPECT_EQ(LevelController::CurrentLevel, LevelAt(pick));
    }
    EXPECT_EQ(prefs().GetInt(StoredKeys::kActiveLevel), 25);
    // Barring the present level leaves one choice in a range of two, so chance can only show from
    // three on.
    if (c.high - c.low > 2) {
        EXPECT_GT(picks.size(), 1u) << "the pick is random";
    }
}

// The rows sit on both sides of the limits. A step to 3 stays inside 5 levels, so the pick is
// exactly 3; a step to 120 is one past the last index of 120 levels. Counter 149 still draws from
// the whole list, 150 draws from 51 up. With 10 levels a range from 51 would be empty, so 0 to 9
// is expected, yet the counter still leaves 161 for the pick.
INSTANTIATE_TEST_SUITE_P(
    Progression, NextLevelRule,
    ::testing::Values(NextLevelCase{5, 2, 2, 3, 4, false},          // within the list
                      NextLevelCase{120, 119, 119, 0, 120, false},  // past the end, counter below 150
                      NextLevelCase{200, 199, 199, 51, 200, true},  // counter past 150: from 51 up
                      NextLevelCase{120, 148, 60, 0, 120, false},   // counter 149 after the step
                      NextLevelCase{120, 149, 60, 51, 120, true},   // counter 150 after the step
                      // Sound guards: a list too short for the range picks from the whole
                      // list, and a single level is picked again instead of looping forever.
                      NextLevelCase{10, 160, 4, 0, 10, true}, NextLevelCase{1, 0, 0, 0, 1, false}));

// Level 151 does exist in a list of 200, so it is the id itself that triggers the replacement, not
// a missing level.
TEST_F(GameControllerTest, AStoredLevelFrom151OnIsReplacedAtStartAndTheCounterFollows) {
    LoadLevels(200);
    SetProgress(151, 151);
    // Seeded before the scene starts, because the draw happens during the start.
    Random::Seed(3);
    StartGameScene();
    EXPECT_GE(Current(), 51);
    EXPECT_LT(Current(), 200);
    EXPECT_EQ(LevelController::CurrentLevel, LevelAt(Current()));
    // The stored level is the one built, so a replay builds it again.
    EXPECT_EQ(Actual(), Current());
}

// The other side of that limit: 150 is kept at start. The next-level step differs by one, as its
// row with 120 levels already draws from 51 up when the counter reaches 150.
TEST_F(GameControllerTest, AStoredLevel150StaysAtStart) {
    LoadLevels(200);
    SetProgress(150, 150);
    StartGameScene();
    EXPECT_EQ(Current(), 150);
    EXPECT_EQ(LevelController::CurrentLevel, LevelAt(150));
}

// Ids 0 to 2 are listed and 7 is stored, so the start has to choose another level, write it back
// and leave a line in the log.
TEST_F(GameControllerTest, AStoredLevelPastAShortenedListStartsAListedLevelAndTheStoreFollows) {
    LoadLevels(3);
    SetProgress(7, 7);
    // The engine log is on only in development builds.
    DeviceInfo::SetDevelopmentBuild(true);
    // The recorder has to exist before the scene starts, or the lines written during the start
    // would be missed.
    testing::LogRecorder log;
    StartGameScene();
    // Hard stops, since the picked id is used as an index into the list just below.
    ASSERT_GE(Actual(), 0);
    ASSERT_LT(Actual(), 3);
    EXPECT_EQ(LevelController::CurrentLevel, LevelAt(Actual()));
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(GameControllerTest, GoingHomeFromTheWinStageRebuildsTheCounterLevelWithoutAdvancing) {
    LoadLevels(5);
    SetProgress(2, 2);
    StartGameScene();
    GameController::FinishLevel();
    ASSERT_TRUE(GameController::WinStage);
    // A scale other than 1 is set by hand, so that the last check proves going home resets it.
    GameTime().SetTimeScale(0.5f);

    GameController::gotoHome();

    // The counter is still 2 and the step count still 0: winning alone does not advance, the
    // next-level step does.
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kActiveLevel), 0);
    EXPECT_EQ(LevelController::CurrentLevel, LevelAt(2));
    EXPECT_FALSE(GameController::WinStage);
    EXPECT_EQ(GameTime().timeScale(), 1.0f);
}

TEST_F(GameControllerTest, PreviousAndFirstLevel) {
    LoadLevels(5);
    SetProgress(3, 3);
    StartGameScene();
    GameController::PreviousLevel();
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Actual(), 2);
    EXPECT_EQ(LevelController::CurrentLevel, LevelAt(2));

    // From level 2 the first call goes to 0. One less would be -1, which names no level, so both
    // keys have to stay at 0.
    GameController::FirstLevel();
    GameController::PreviousLevel();  // at level 0 it restarts level 0
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Actual(), 0);
    EXPECT_EQ(LevelController::CurrentLevel, LevelAt(0));
}

// The cash key is the one that is added to; the mirror is then overwritten with the result. The
// mirror starts at a different value on purpose: 50 + 10 gives 60 in both keys, whereas adding to
// the mirror would give 17.
TEST_F(GameControllerTest, CoinsGoThroughTotalcashAndLeaveTheMirrorEqualToIt) {
    Load(testing::LevelsJson(testing::OneCarLevels(1)));
    StartGameScene();
    prefs().SetInt(StoredKeys::kTotalCash, 50);
    settings().SetInt(Key::CoinsCountID, 7);
    std::vector<std::pair<std::string, int64_t>> heard;
    // The listener holds a reference to the local list and is shared by the whole process, so it
    // is taken off again below, before the list goes out of scope.
    CoinBalance::SetListener(
        [&](std::string_view what, int64_t amount) { heard.emplace_back(what, amount); });

    GameController::CollectCoins(10, "prize");
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), 60);
    EXPECT_EQ(settings().GetInt(Key::CoinsCountID), 60);

    GameController::SpendCoins(100, "purchase");  // no check: callers test the balance first
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), -40);
    EXPECT_EQ(settings().GetInt(Key::CoinsCountID), -40);
    CoinBalance::SetListener(nullptr);
    using Heard = std::vector<std::pair<std::string, int64_t>>;
    // Spending is reported as a negative amount, with the same reason text the caller passed.
    EXPECT_EQ(heard, (Heard{{"prize", 10}, {"purchase", -100}})) << "the ledger hears each movement";

    // CollectCoinsTemp adds nothing to the cash; its 5 is not seen in either key. It does bring
    // the mirror, left at -40, into line with the cash at 30.
    prefs().SetInt(StoredKeys::kTotalCash, 30);
    GameController::CollectCoinsTemp(5);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), 30);
    EXPECT_EQ(settings().GetInt(Key::CoinsCountID), 30);
}

// An edited save can hold any 32-bit value; a step past the limit stays there.
TEST_F(GameControllerTest, CountersAndTheBalanceAtTheIntLimitsSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    LoadLevels(3);
    // One more than the largest int is signed overflow, which C++ leaves undefined, so each
    // counter here starts at the limit that its next step would cross.
    SetProgress(kMax, 0);
    prefs().SetInt(StoredKeys::kActiveLevel, kMax);
    prefs().SetInt(StoredKeys::kLevelCount, kMax);
    // Placing obstacles takes one from this key, so it is tested at the lower limit.
    prefs().SetInt(StoredKeys::kExtraRemoveHurdles, kMin);
    StartGameScene();
    // 40 frames of 1/60 s are about 0.67 s, past the half-second start stage. The car fetched
    // below does not exist before that.
    Frames(40);  // play begins: the obstacles are placed
    EXPECT_EQ(prefs().GetInt(StoredKeys::kExtraRemoveHurdles), kMin);

    LevelController::MovableFinished(LevelObjectsSpawner::GetCar(0));  // the last car: a win
    EXPECT_EQ(prefs().GetInt(StoredKeys::kLevelCount), kMax);

    GameController::instance->NextLevelGP();
    EXPECT_EQ(prefs().GetInt(StoredKeys::kActiveLevel), kMax);
    EXPECT_GE(Current(), 0) << "past the list the counter jumps to the picked level";
    EXPECT_EQ(Current(), Actual());

    // Adding 100 would pass the limit by 95, so the balance stops at the limit, and the mirror
    // with it.
    prefs().SetInt(StoredKeys::kTotalCash, kMax - 5);
    GameController::CollectCoins(100, "test");
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), kMax);
    EXPECT_EQ(settings().GetInt(Key::CoinsCountID), kMax);
    prefs().SetInt(StoredKeys::kTotalCash, kMin + 5);
    GameController::SpendCoins(100, "test");
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), kMin);
}

// A skin id that the skin list no longer holds (an edited save, a shorter list).
TEST_F(GameControllerTest, AStoredSkinIdThatNamesNoSkinStartsWithTheFirstSkin) {
    LoadLevels(1);
    // Both ids are stored before the scene starts, because the start is what turns them into
    // products.
    prefs().SetInt(SkinStore::SelectedKey(StoreProductType::CharacterSkin), 999);
    prefs().SetInt(SkinStore::SelectedKey(StoreProductType::EnvironmentSkin), 999);
    // The engine log is on only in development builds.
    DeviceInfo::SetDevelopmentBuild(true);
    testing::LogRecorder log;
    StartGameScene();
    // Running on into play shows that the replacement skin can really build a car, not just that a
    // product was set.
    Frames(40);
    ASSERT_NE(GameController::characterSkinProduct, nullptr);
    ASSERT_NE(GameController::environmentSkinProduct, nullptr);
    EXPECT_EQ(GameController::environmentSkinProduct->id, assets->skins.environmentSkins.front()->id);
    EXPECT_EQ(LevelObjectsSpawner::MovablesCount(), 1);
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(GameControllerTest, FinishLevelEntersTheWinStageWithTheFinishVibration) {
    Load(testing::LevelsJson(testing::OneCarLevels(1)));
    StartGameScene();
    // Drops whatever the scene start played, so the exact list below holds the finish alone: one
    // vibration and no sound.
    audio().Clear();
    GameController::FinishLevel();
    EXPECT_TRUE(GameController::WinStage);
    EXPECT_EQ(audio().Names(), std::vector<std::string>{"vibrate LevelFinish"});
}

TEST_F(GameControllerTest, ASelectedCarSkinRebuildsTheCarsOnTheBoard) {
    Load(testing::LevelsJson({testing::Level(5, 6, 2)}));
    StartGameScene();
    // Enough for the half-second start stage, the 0.05 s between two cars and the 0.5 s each takes
    // to grow, about 1.05 s in all.
    Advance(1.1);
    ASSERT_EQ(LevelObjectsSpawner::MovablesCount(), 2);
    EXPECT_EQ(LevelObjectsSpawner::GetCar(0).gameObject().name(), "classic.car");

    SkinStore& store = session->store();
    // Selecting the product is enough to rebuild the cars: no frame runs before the checks.
    store.SelectProduct(*store.GetProduct(StoreProductType::CharacterSkin, 2));

    EXPECT_EQ(settings().GetInt(Key::CarSkinID), 2);
    ASSERT_EQ(LevelObjectsSpawner::MovablesCount(), 2);
    EXPECT_EQ(LevelObjectsSpawner::GetCar(0).gameObject().name(), "taxi.car");
    // The new cars stand at full size at once. Going through the pop-in again would show them
    // smaller here.
    EXPECT_EQ(LevelObjectsSpawner::GetCar(1).transform().localScale(), Vec3(1));
}

// A fresh install takes car skin 1 for its next start; a skin the player chose
// is never replaced by it.
TEST_F(GameControllerTest, OnlyAFreshInstallTakesTheDefaultCarSkin) {
    LoadLevels(1);
    const std::string key = SkinStore::SelectedKey(StoreProductType::CharacterSkin);
    StartGameScene();
    // The fallback of -1 tells a missing key from a stored one.
    EXPECT_EQ(prefs().GetInt(key, -1), 1);
    prefs().SetInt(key, 2);
    // A second start over the same stores. The key now exists, so the default must not overwrite
    // the 2.
    StartGameScene();
    EXPECT_EQ(prefs().GetInt(key, -1), 2);
    ASSERT_NE(GameController::characterSkinProduct, nullptr);
    EXPECT_EQ(GameController::characterSkinProduct->id, 2);
}

// Product 12 is selected, yet the settings key reads 10, so that key does not tell which
// environment is shown. The product's own choice shows in the name of the object built.
TEST_F(GameControllerTest, AnEnvironmentSkinReplacesTheEnvironmentAndAlwaysStores10) {
    Load(testing::LevelsJson({testing::Level(7, 10, 1)}));
    StartGameScene();
    EnvironmentController* old = LevelController::Environment;
    // Copied before the change, since the old environment is gone afterwards; from then on the old
    // pointer is only compared.
    const Vec3 oldTopRoad = old->topRoad->position();

    SkinStore& store = session->store();
    store.SelectProduct(*store.GetProduct(StoreProductType::EnvironmentSkin, 12));
    Frames(1);

    EXPECT_EQ(settings().GetInt(Key::EnvironmentSkinID), 10);
    ASSERT_NE(LevelController::Environment, old);
    EXPECT_EQ(LevelController::Environment->gameObject().name(), "desert.environment");
    // In the start stage the new environment takes the old one's layout.
    EXPECT_EQ(LevelController::Environment->topRoad->position(), oldTopRoad);
    EXPECT_EQ(LevelController::Environment->parkingPatternMaterial->GetFloat("_BlendCoef"), 1.0f);
}

TEST_F(GameControllerTest, WeatherFollowsTheSelectedEnvironment) {
    Load(testing::LevelsJson(testing::OneCarLevels(1)));
    StartGameScene();
    GameController& controller = *GameController::instance;
    struct Case {
        int environment;
        bool snow, desert;
    };
    // Each round starts with snow off and desert on, the opposite of what most ids should lead to.
    // Snow on therefore proves that id 10 switched it on, and desert off proves that another id
    // switched it off.
    for (Case c : {Case{10, true, false}, Case{11, false, false}, Case{12, false, true},
                   Case{13, false, false}, Case{14, false, false}}) {
        controller._snoweffect->SetActive(false);
        controller._dessrteffect->SetActive(true);
        session->store().SetSelectedId(StoreProductType::EnvironmentSkin, c.environment);
        controller._displayRandomEnv();
        EXPECT_EQ(prefs().GetInt(StoredKeys::kEnvId), c.environment);
        // Snow shows only for the snow environment, 10; any other id leaves it as it was.
        EXPECT_EQ(controller._snoweffect->activeSelf(), c.snow) << c.environment;
        EXPECT_EQ(controller._dessrteffect->activeSelf(), c.desert) << c.environment;
    }
}

}  // namespace
}  // namespace velmora
