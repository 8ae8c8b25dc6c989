// The HUD's power-ups over the real Game scene and the simulated ads: the
// shield, the gift, the doubled coins, the hurdle removal with its countdown,
// the blocker over the HUD, and the timed offer's clock.

#include <gtest/gtest.h>

#include <string>

#include "ads/all_ads_manager.h"
#include "level/level_objects_spawner.h"
#include "level/stored_keys.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/countdown_timer.h"
#include "presentation/gameplay_timer.h"
#include "scene_fixture.h"
#include "traffic/obstacle_controller.h"

namespace velmora {
namespace {

class PowerUpsTest : public testing::SceneFixture {
  protected:
    // Plays levels of one car and two cones with every ad format loaded.
    void PlayAt(int activeLevel, int shields = 0) {
        Load(testing::LevelsJson({testing::Level(4, 6, 1, 2), testing::Level(4, 6, 1, 2)}));
        // The keys are written between loading the levels and starting the scene, so the scene's
        // start-up already finds them. Play() runs both steps in one go, which is why this helper
        // repeats its work instead of calling it.
        prefs().SetInt(StoredKeys::kActiveLevel, activeLevel);
        prefs().SetInt(StoredKeys::kExtraShields, shields);
        StartGameScene();
        Advance(1.6);
        ui = runtime->FindObjectOfType<GameUIController>();
        ASSERT_NE(ui, nullptr);
        // Ads are set up by hand and given a second to load, because most tests here need a video
        // ready. With the 1.6 s above, a test begins about 2.6 s into the scene, a figure the
        // offer clock test counts on.
        All_AdsManager::Instance->InitAds_onMainMenu();
        Advance(1.0);
        countdown = CountdownTimer::InScene();
        ASSERT_NE(countdown, nullptr);
    }
    ads_sdk::AdsSdk& sdk() { return runtime->Get<ads_sdk::AdsSdk>(); }
    bool VideoOnScreen() { return sdk().adOnScreen() != nullptr; }
    void Watch() {
        // A fatal assertion ends only the function it stands in, so when no video is up this
        // returns to the test without watching anything.
        ASSERT_TRUE(VideoOnScreen());
        sdk().ViewerWatch();
        Frames(1);
    }
    // Closes the video before its reward, and waits for the next one to load.
    void CloseEarly() {
        ASSERT_TRUE(VideoOnScreen());
        sdk().ViewerClose();
        Advance(1.0);
    }
    int Cash() { return prefs().GetInt(StoredKeys::kTotalCash); }
    // Counts the obstacles the player would see as present. Empty entries and inactive objects are
    // skipped, and so is an active obstacle scaled to half its size or less, so one that has been
    // shrunk away counts as gone even while its object stays active.
    int StandingObstacles() {
        int standing = 0;
        for (ObstacleController* obstacle : LevelObjectsSpawner::obstacles)
            if (obstacle && obstacle->gameObject().activeInHierarchy() &&
                obstacle->transform().localScale().x > 0.5f)
                ++standing;
        return standing;
    }

    CountdownTimer* countdown = nullptr;
};

struct UnlockCase {
    int activeLevel;
    bool unlocked;
};

class ShieldUnlockTest : public PowerUpsTest, public ::testing::WithParamInterface<UnlockCase> {};

// The lock has to hold in two places: when the scene starts and after _ReEnableButton(). At level
// 13 the second check proves that re-enabling the HUD doesn't open the shield button early.
TEST_P(ShieldUnlockTest, TheShieldAndStoreUnlockFromLevelFourteen) {
    const UnlockCase c = GetParam();
    PlayAt(c.activeLevel);
    EXPECT_EQ(ui->shield_button->interactable, c.unlocked);
    EXPECT_EQ(ui->CharStore_button->interactable, c.unlocked);
    ui->_ReEnableButton();
    EXPECT_EQ(ui->shield_button->interactable, c.unlocked);
}

// 13 and 14 sit on either side of the unlock; 40 shows that it stays open far beyond it.
INSTANTIATE_TEST_SUITE_P(Levels, ShieldUnlockTest,
                         ::testing::Values(UnlockCase{13, false}, UnlockCase{14, true},
                                           UnlockCase{40, true}));

// The fill falls from 1 to 0 over 13 s, so 6.5 s in it reads 0.5. The five paused seconds add
// nothing. Another 6.4 s makes 12.9 s of game time, with the shield still on, and the last 0.2 s
// makes 13.1 s, just past its end.
TEST_F(PowerUpsTest, AShieldRunsThirteenSecondsOfGameTimeAndUnlocksItsButtonAtTheEnd) {
    PlayAt(20);
    ui->shield_Active();
    Watch();
    Image* fill = ui->shield_filler->GetComponent<Image>();
    EXPECT_EQ(prefs().GetInt(StoredKeys::kShieldActivated), 1);
    EXPECT_TRUE(ui->shield_filler->activeSelf());
    EXPECT_FALSE(ui->shield_button->interactable);
    // A replay's re-enable keeps a running shield's button locked.
    ui->_ReEnableButton();
    EXPECT_FALSE(ui->shield_button->interactable);
    Advance(6.5);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    // Paused time does not run the shield down.
    GameTime().SetTimeScale(0);
    // Advance keeps running frames while the time scale is 0, which is what lets a timer that
    // ignores the pause show itself here.
    Advance(5.0);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    GameTime().SetTimeScale(1);
    Advance(6.4);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kShieldActivated), 1);
    Advance(0.2);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kShieldActivated), 0);
    EXPECT_FALSE(ui->shield_filler->activeSelf());
    EXPECT_TRUE(ui->shield_button->interactable);
}

TEST_F(PowerUpsTest, ASpareShieldStartsAtOnceWithoutAVideo) {
    // The second argument is the number of spare shields, stored before the scene starts.
    PlayAt(20, 3);
    Frames(2);
    EXPECT_TRUE(ui->shield_numbers->activeSelf());
    EXPECT_EQ(ui->shield_Text->text, "3");
    EXPECT_FALSE(ui->shield_ADSBTN->activeSelf());
    // Starting takes one shield from the stored count, 3 to 2, and the label has to follow in the
    // same call, since no frame runs before the checks.
    ui->shield_Active();
    EXPECT_FALSE(VideoOnScreen());
    EXPECT_EQ(prefs().GetInt(StoredKeys::kExtraShields), 2);
    EXPECT_EQ(ui->shield_Text->text, "2");
    EXPECT_EQ(prefs().GetInt(StoredKeys::kShieldActivated), 1);
}

TEST_F(PowerUpsTest, AVideoClosedWithoutItsRewardChangesNothing) {
    PlayAt(20);
    // Read before levelCashFunction, so the final comparison also shows that setting the level's
    // coins doesn't itself change the total.
    const int cash = Cash();
    ui->levelCashFunction(100);
    // Each of the four offers is opened and closed before its reward. The second that CloseEarly
    // waits matters, because the next offer needs a loaded video of its own.
    ui->shield_Active();
    CloseEarly();
    ui->run_rewaded_Gameplay();
    CloseEarly();
    ui->DoublelevelCashFunction();
    CloseEarly();
    countdown->StartCountdown();
    CloseEarly();
    Advance(1.0);
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kShieldActivated), 0);
    // Still the 100 set above, not 200: the doubling waits for the reward.
    EXPECT_EQ(ui->levelCashSaved, 100);
    EXPECT_FALSE(countdown->isCounting);
    EXPECT_EQ(countdown->timerText->text, "AD");
    EXPECT_EQ(StandingObstacles(), 2);
    EXPECT_TRUE(ui->shield_ADSBTN->activeSelf());
}

TEST_F(PowerUpsTest, DoublingAHundredShowsTwoHundredAndCreditsAHundredMore) {
    PlayAt(20);
    ui->levelCashFunction(100);
    // Read after levelCashFunction, so the difference measures the doubling alone. The level shows
    // 200 in all, yet only the extra 100 is added to the total.
    const int cash = Cash();
    ui->DoublelevelCashFunction();
    Watch();
    EXPECT_EQ(ui->_LevelCoins->text, "200");
    EXPECT_EQ(ui->levelCashSaved, 200);
    EXPECT_EQ(Cash(), cash + 100);
}

TEST_F(PowerUpsTest, TheGiftCreditsFiftyCoinsAndShowsItsThanksForThreeSeconds) {
    PlayAt(20);
    const int cash = Cash();
    ui->run_rewaded_Gameplay();
    Watch();
    EXPECT_EQ(Cash(), cash + GameUIController::kGiftCoins);
    EXPECT_TRUE(ui->rewarded_GamePlay->activeSelf());
    // The two checks bracket the three seconds: still up after 2.9 s, gone after 3.1 s.
    Advance(2.9);
    EXPECT_TRUE(ui->rewarded_GamePlay->activeSelf());
    Advance(0.2);
    EXPECT_FALSE(ui->rewarded_GamePlay->activeSelf());
}

// One digit lasts a second, starting at 5 when the video has been watched. The checks fall inside
// the digits, not on their edges: 0.5 s reads 5, 1.5 s reads 4, 4.4 s reads 1, and at 5.1 s the
// count is over and the label is back to "AD".
TEST_F(PowerUpsTest, TheRemovalCountsFiveToOneWithTheHudLockedThenSaysAdAndBringsTheObstaclesBack) {
    PlayAt(20);
    // Confirms both cones are there first; otherwise the zero below would prove nothing.
    ASSERT_EQ(StandingObstacles(), 2);
    countdown->StartCountdown();
    Watch();
    EXPECT_TRUE(countdown->isCounting);
    EXPECT_FALSE(countdown->peopleParent->activeSelf());
    EXPECT_FALSE(ui->hideHurdel->interactable);
    EXPECT_FALSE(ui->skipButton->interactable);
    EXPECT_FALSE(ui->shield_button->interactable);
    Advance(0.5);
    EXPECT_EQ(StandingObstacles(), 0);
    EXPECT_EQ(countdown->timerText->text, "5");
    Advance(1.0);
    EXPECT_EQ(countdown->timerText->text, "4");
    Advance(2.9);  // 4.4 s in: the last second
    EXPECT_EQ(countdown->timerText->text, "1");
    Advance(0.7);
    EXPECT_EQ(countdown->timerText->text, "AD");
    EXPECT_FALSE(countdown->isCounting);
    EXPECT_TRUE(ui->hideHurdel->interactable);
    EXPECT_TRUE(ui->shield_button->interactable);
    EXPECT_TRUE(countdown->peopleParent->activeSelf());
    // The obstacles are given a second to return after the count ends, so they aren't expected
    // back at the moment the label changes.
    Advance(1.0);
    EXPECT_EQ(StandingObstacles(), 2);
}

TEST_F(PowerUpsTest, AFreeRemovalNeedsNoVideo) {
    PlayAt(20);
    // Set after the board is built: building it spends a spare removal.
    prefs().SetInt(StoredKeys::kHurdlesCount, 1);
    countdown->StartCountdown();
    EXPECT_FALSE(VideoOnScreen());
    EXPECT_TRUE(countdown->isCounting);
}

TEST_F(PowerUpsTest, HomeDuringARemovalStopsItAndTheNextBoardHasItsObstacles) {
    PlayAt(20);
    countdown->StartCountdown();
    Watch();
    // One second into a count of five, so HOME arrives while the removal is still running.
    Advance(1.0);
    ASSERT_EQ(StandingObstacles(), 0);
    // No frame runs between this call and the three checks after it: loadHome itself must stop the
    // count, reset the label and unlock the button.
    ui->loadHome();
    EXPECT_FALSE(countdown->isCounting);
    EXPECT_EQ(countdown->timerText->text, "AD");
    EXPECT_TRUE(ui->hideHurdel->interactable);
    Advance(3.0);
    EXPECT_EQ(StandingObstacles(), 2);
}

TEST_F(PowerUpsTest, TheBlockerRisesWhileACarDrivesOutUnlessTheLevelHasFailed) {
    PlayAt(20);
    countdown->HideButtons();
    EXPECT_TRUE(countdown->ButtonsTrigger->activeSelf());
    countdown->ShowButtons();
    EXPECT_FALSE(countdown->ButtonsTrigger->activeSelf());
    // This flag is static and so isn't tied to this scene's objects. It is put back to false
    // before the swipe, because the blocker stays down while it is set and the real exit below
    // expects it to rise.
    GameUIController::isLevelFail = true;
    countdown->HideButtons();
    EXPECT_FALSE(countdown->ButtonsTrigger->activeSelf());
    GameUIController::isLevelFail = false;

    // A real exit raises it on its way and lowers it at the finish.
    Swipe(LevelObjectsSpawner::GetCar(0), {0, 100});
    // Half a second in, the car is still on its way; the 8 s that follow are ample for it to
    // finish.
    Advance(0.5);
    EXPECT_TRUE(countdown->ButtonsTrigger->activeSelf());
    Advance(8.0);
    EXPECT_FALSE(countdown->ButtonsTrigger->activeSelf());
}

// The clock starts at 3 s and the label drops the fraction. At about 3.2 s there are 19.8 s left,
// shown as "00:19"; at 23.1 s the twenty seconds are used up. After the pause the new count of
// thirty reads "00:29" as soon as part of its first second has gone.
TEST_F(PowerUpsTest, TheOfferClockCountsTwentySecondsFirstAndThirtyAfterItsPause) {
    PlayAt(20);
    auto* offer = runtime->FindObjectOfType<GamePlay_Timer>();
    ASSERT_NE(offer, nullptr);
    // The clock starts three seconds after the scene; Play has advanced about 2.6 s.
    Advance(0.5);
    ASSERT_TRUE(offer->Timer_Active);
    Advance(0.1);
    EXPECT_EQ(offer->TimerText->text, "00:19");
    Advance(19.9);
    EXPECT_FALSE(offer->Timer_Active);
    EXPECT_EQ(offer->TimerText->text, "00:00");
    // The pause length is read from the clock itself, so the test follows it if it changes; the
    // extra 0.1 s carries it over the edge.
    Advance(offer->Delay_Time + 0.1f);
    EXPECT_TRUE(offer->Timer_Active);
    Advance(0.1);
    EXPECT_EQ(offer->TimerText->text, "00:29");
}

}  // namespace
}  // namespace velmora
