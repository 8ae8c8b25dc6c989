// The reward panels over the real Game scene and the simulated ads: the win
// dialog's bonus video into the slide multiplier and on to the level-complete
// canvas and its bonus, and the fail offer's video that lets play go on.

#include <gtest/gtest.h>

#include "ads/all_ads_manager.h"
#include "level/stored_keys.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/scene_fixture.h"
#include "rewards/double_reward_timer_on_win.h"
#include "rewards/level_fail_script.h"
#include "rewards/main_double_reward.h"
#include "rewards/xmulti_script.h"
#include "support/log_recorder.h"

namespace velmora {
namespace {

// Drives the reward panels from the player's side: show a dialog, let game time run, then watch or
// close the simulated ad and compare the stored balance with one read earlier. SetUp loads the
// scene with three one-car levels and starts the ads before a test's own steps. Advance moves the
// clock by seconds, while Watch and Close end the ad on screen and give the game one frame to
// react.
class RewardFlowsTest : public testing::SceneFixture {
  protected:
    void SetUp() override {
        Play(testing::LevelsJson(testing::OneCarLevels(3)));
        All_AdsManager::Instance->InitAds_onMainMenu();
        Advance(1.0);
    }
    ads_sdk::AdsSdk& sdk() { return runtime->Get<ads_sdk::AdsSdk>(); }
    bool VideoOnScreen() { return sdk().adOnScreen() != nullptr; }
    // An ASSERT in a helper returns from the helper only, so a missing video fails the test but
    // the steps after the call still run.
    void Watch() {
        ASSERT_TRUE(VideoOnScreen());
        sdk().ViewerWatch();
        Frames(1);
    }
    void Close() {
        ASSERT_TRUE(VideoOnScreen());
        sdk().ViewerClose();
        Frames(1);
    }
    int Cash() { return prefs().GetInt(StoredKeys::kTotalCash); }
    void Click(const char* name) {
        Button* button = FindButtonByName(name);
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }
    // The win dialog up, with the win's coins counted in.
    main_double_reward& Win() {
        ui->ShowGameCompletePanel();
        Advance(1.05);
        auto* bonus = ui->level_win_Ad_Pannel->GetComponent<main_double_reward>();
        EXPECT_TRUE(ui->level_win_Ad_Pannel->activeSelf());
        return *bonus;
    }
    DoubleReward_TimerOnWin* CompleteBonus() {
        // The true makes the search take in inactive objects, since the bonus is also looked up
        // after its canvas is hidden.
        return runtime->FindObjectOfType<DoubleReward_TimerOnWin>(true);
    }
};

TEST_F(RewardFlowsTest, TheWinBonusAsksForItsVideoAfterFourSecondsAndPaysOnlyWhenWatched) {
    main_double_reward& bonus = Win();
    const int cash = Cash();
    Advance(3.9);
    EXPECT_FALSE(VideoOnScreen());
    EXPECT_EQ(bonus.TimerText->text, "0");  // 0.1 s left rounds to 0
    Advance(0.1);
    Close();
    // Passed up: nothing paid, the dialog stays with its ways on.
    EXPECT_EQ(Cash(), cash);
    EXPECT_FALSE(bonus.Timer_Active);
    EXPECT_TRUE(ui->level_win_Ad_Pannel->activeSelf());
    Click("NextButton");
    EXPECT_FALSE(ui->level_win_Ad_Pannel->activeSelf());
    EXPECT_EQ(Current(), 1);
}

TEST_F(RewardFlowsTest, TheWinBonusCountdownHoldsWhileTheGameIsPaused) {
    main_double_reward& bonus = Win();
    runtime->time().SetTimeScale(0);
    // Six seconds is more than the whole four-second countdown, so a countdown that ignored the
    // time scale would have put the video up by now.
    Advance(6);
    EXPECT_TRUE(bonus.Timer_Active);
    EXPECT_FALSE(VideoOnScreen());
    runtime->time().SetTimeScale(1);
    Advance(4.05);
    EXPECT_TRUE(VideoOnScreen());
}

TEST_F(RewardFlowsTest, AWatchedWinBonusLeadsThroughTheMultiplierToTheLevelCompleteCanvas) {
    main_double_reward& bonus = Win();
    const int cash = Cash();
    Advance(4.05);
    Watch();
    EXPECT_EQ(Cash(), cash + main_double_reward::kCoins);
    EXPECT_TRUE(bonus.coin_Reward_Pannel->activeInHierarchy());
    // The coin panel holds for about three seconds and then gives way to the multiplier, which
    // replaces both it and the win dialog.
    Advance(3.0);
    XmultiScript& xmulti = *XmultiScript::Instance;
    ASSERT_TRUE(xmulti.xmulty_panel->activeInHierarchy());
    EXPECT_FALSE(ui->level_win_Ad_Pannel->activeSelf());
    EXPECT_FALSE(bonus.coin_Reward_Pannel->activeSelf());

    Advance(0.5);
    Click("max_Reward_Btn");
    Watch();
    // The reward stops the slider where it stands, and what it shows is paid.
    EXPECT_FALSE(xmulti.sweeping());
    const float stopped = xmulti.X_slider->value();
    const int offered = xmulti.rewarded_cash;
    // Band 0 is worth 200 and each band above it 100 more: a slider stopped at 41 is in band 4 and
    // offers 100 * (4 + 2) = 600.
    EXPECT_EQ(offered, 100 * (XmultiScript::BandOf(stopped) + 2));
    EXPECT_EQ(xmulti.multy_text->text, std::to_string(offered));
    // The coins are looked for after a short wait, not in the frame of the reward; the wait also
    // shows that the slider no longer moves.
    Advance(0.12);
    EXPECT_EQ(xmulti.X_slider->value(), stopped);
    EXPECT_EQ(Cash(), cash + main_double_reward::kCoins + offered);
    EXPECT_EQ(xmulti.multy_text1->text, std::to_string(offered));
    EXPECT_TRUE(xmulti.xmult_rewarded_popup->activeInHierarchy());
    EXPECT_FALSE(xmulti.xmulty_panel->activeSelf());
    Advance(3.0);
    EXPECT_FALSE(xmulti.maximium_reward_Pannel->activeSelf());
    EXPECT_EQ(ui->VisiblePanel(), std::optional<std::string>("GameComplete"));
    EXPECT_EQ(Cash(), cash + main_double_reward::kCoins + offered);
}

TEST_F(RewardFlowsTest, AWinBonusWatchedAfterTheDialogWasLeftPaysAndOpensNothing) {
    testing::LogRecorder log;
    Win();
    Log::SetEnabled(true);  // the ads manager turns the log off outside development builds
    const int cash = Cash();
    Advance(4.05);
    ASSERT_TRUE(VideoOnScreen());
    // The dialog goes while its video is still up, so the reward arrives when there is no dialog
    // left to lead on from.
    Click("NextButton");
    Watch();
    // Longer than the three seconds after which the multiplier would otherwise open, so a late
    // hand-over would be caught.
    Advance(3.5);
    EXPECT_EQ(Cash(), cash + main_double_reward::kCoins);
    EXPECT_FALSE(XmultiScript::Instance->xmulty_panel->activeInHierarchy());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RewardFlowsTest, PassingUpTheMultiplierOpensTheLevelCompleteCanvas) {
    Win();
    Advance(4.05);
    Watch();
    Advance(3.05);
    const int cash = Cash();
    Click("close_xmulti");
    EXPECT_FALSE(XmultiScript::Instance->sweeping());
    EXPECT_FALSE(XmultiScript::Instance->maximium_reward_Pannel->activeSelf());
    EXPECT_EQ(ui->VisiblePanel(), std::optional<std::string>("GameComplete"));
    EXPECT_EQ(Cash(), cash);
}

TEST_F(RewardFlowsTest, TheCompleteBonusPaysFiftyWhenItRunsOutAndAWatchedVideoAddsNothing) {
    // Both rounds use the same bonus object, so the second also checks that its countdown and
    // miss_Out were reset.
    for (bool watch : {false, true}) {
        SCOPED_TRACE(watch ? "watched" : "closed");
        ui->show_levelWin_Pannel();
        Frames(1);
        DoubleReward_TimerOnWin* bonus = CompleteBonus();
        ASSERT_NE(bonus, nullptr);
        ASSERT_TRUE(bonus->gameObject().activeSelf());
        EXPECT_FALSE(bonus->miss_Out->activeSelf());
        const int cash = Cash();
        // Together with the frame above this is just short of the three-second countdown, and the
        // next 0.1 s crosses its end. The coins come then, before the viewer has watched or closed
        // the video.
        Advance(2.95);
        EXPECT_EQ(Cash(), cash);
        Advance(0.1);
        EXPECT_EQ(Cash(), cash + DoubleReward_TimerOnWin::kCoins);
        EXPECT_TRUE(bonus->miss_Out->activeSelf());
        if (watch) {
            Watch();
            EXPECT_TRUE(bonus->coin_Reward_Pannel->activeInHierarchy());
            Advance(3.05);
            EXPECT_FALSE(bonus->gameObject().activeSelf());
        } else {
            Close();
            EXPECT_TRUE(bonus->gameObject().activeSelf());
        }
        EXPECT_EQ(Cash(), cash + DoubleReward_TimerOnWin::kCoins);
        // Leaving the canvas and coming back starts the bonus again, clean.
        ui->HideGameCompletePanel();
        Frames(1);
        EXPECT_FALSE(bonus->gameObject().activeSelf());
        Advance(1.0);
    }
}

TEST_F(RewardFlowsTest, TheCompleteBonusLeftInItsLastFrameNeitherPaysNorAsks) {
    ui->show_levelWin_Pannel();
    Frames(1);
    const int cash = Cash();
    Advance(1.0);
    // The canvas goes in the frame the bonus would run out.
    CompleteBonus()->timerDuration = 0.01f;
    // The 0.01 s left is less than one frame of 1/60 s, so the next frame would pay and ask for
    // the video if hiding the canvas did not stop the countdown first.
    ui->HideGameCompletePanel();
    Frames(1);
    EXPECT_EQ(Cash(), cash);
    EXPECT_FALSE(VideoOnScreen());
    EXPECT_FALSE(CompleteBonus()->gameObject().activeSelf());
}

TEST_F(RewardFlowsTest, AWatchedFailVideoClosesTheOfferAndPlayGoesOn) {
    GameUIController::isLevelFail = true;
    ui->ShowGameFailPanel();
    auto* offer = ui->level_Fail_Ad_Pannel->GetComponent<level_Fail_Script>();
    Frames(1);
    // Its retry button asks at once; closed early, the countdown goes on to its own request.
    Click("Rewarded_ONFAIL");
    Close();
    EXPECT_TRUE(ui->level_Fail_Ad_Pannel->activeSelf());
    // The early request did not use up the countdown: after these four seconds it has run out and
    // a second video is up for Watch.
    Advance(4.0);
    EXPECT_FALSE(offer->Timer_Active);
    Watch();
    EXPECT_FALSE(ui->level_Fail_Ad_Pannel->activeSelf());
    EXPECT_FALSE(GameUIController::isLevelFail);
    EXPECT_EQ(ui->VisiblePanel(), std::optional<std::string>("Main"));
}

TEST_F(RewardFlowsTest, TheDoubleButtonOfTheWinDialogDoublesItsCoins) {
    Win();
    const int cash = Cash();
    Click("DoublelevelCashFunction");
    Watch();
    // The win is worth 100 coins, already in the balance when cash is read, so doubling shows 200
    // and adds just the other 100.
    EXPECT_EQ(ui->_LevelCoins->text, "200");
    EXPECT_EQ(Cash(), cash + 100);
}

}  // namespace
}  // namespace velmora
