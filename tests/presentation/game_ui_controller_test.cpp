// The in-game screen in the real Game scene: the canvas switch, the win dialog
// and its delays, the skip guard, the level text, the replay button's slide,
// the pedestrian groups, and the reward panels closing with the result.

#include <gtest/gtest.h>

#include <optional>

#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scene_fixture.h"

namespace velmora {
namespace {

using P = GamePanelType;

// The cases work on the fixture's `ui`. Those that check the first moments of the scene call Load
// and StartGameScene themselves and then look `ui` up, so their clock starts with the scene.
class GameUIControllerTest : public testing::SceneFixture {
  protected:
    // The only enabled canvas of the five, -1 for none, -2 for more than one.
    int EnabledCanvas() const {
        // The first enabled canvas replaces -1 with its index, and any further one turns the
        // result into -2, which then sticks. With canvases 1 and 4 on, `found` goes -1, 1, -2.
        int found = -1;
        for (size_t i = 0; i < ui->gamePanels.size(); ++i)
            if (ui->gamePanels[i]->enabled())
                found = found == -1 ? static_cast<int>(i) : -2;
        return found;
    }
};

TEST_F(GameUIControllerTest, EveryPanelSwitchLeavesOneCanvasOrNone) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    // `canvas` is the value EnabledCanvas must return after the switch: an index into gamePanels,
    // or -1 when all five are off.
    struct Case {
        P type;
        bool active;
        int canvas;
    };
    // Pause and resume end on their canvas with either flag, while the other types tried with
    // false leave nothing on. Objective and Setting share canvas 4. None and GameOver have no
    // canvas of their own, so even `true` closes everything.
    const Case cases[] = {
        {P::Pause, true, 1},        {P::Pause, false, 1},  // the pause canvas whatever `active` says
        {P::GameComplete, true, 3}, {P::GameComplete, false, -1}, {P::GameFail, true, 2},
        {P::GameFail, false, -1},   {P::Objective, true, 4},      {P::Setting, true, 4},
        {P::Setting, false, -1},    {P::Main, true, 0},           {P::Main, false, -1},
        {P::resume, true, 0},       {P::resume, false, 0},        {P::None, true, -1},
        {P::GameOver, true, -1},
    };
    for (const Case& c : cases) {
        // Start from a state with two canvases on, which no switch may leave.
        ui->gamePanels[1]->SetEnabled(true);
        // With 1 and 4 both on, EnabledCanvas gives -2, so a switch that only turned its own
        // canvas on or off, without closing the rest, would fail here.
        ui->gamePanels[4]->SetEnabled(true);
        ui->SetGamePanelActive(c.type, c.active);
        EXPECT_EQ(EnabledCanvas(), c.canvas) << GamePanelTypeName(c.type) << " " << c.active;
    }
}

TEST_F(GameUIControllerTest, PausingKeepsTimeRunningAndResumingRestoresItAndTheHud) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    ui->PauseGame();
    EXPECT_EQ(EnabledCanvas(), GameUIController::kPauseCanvas);
    EXPECT_EQ(runtime->time().timeScale(), 1.0f);
    ASSERT_NE(FindButtonByName("ResumeButton"), nullptr);
    EXPECT_EQ(FindButtonByName("PauseButton"), nullptr);  // the HUD is hidden under the pause
    // Pausing left the scale at 1, so it is set to 0 by hand; otherwise the 1 expected after the
    // click would prove nothing about resuming.
    runtime->time().SetTimeScale(0);
    FindButtonByName("ResumeButton")->Click();
    EXPECT_EQ(runtime->time().timeScale(), 1.0f);
    EXPECT_EQ(EnabledCanvas(), GameUIController::kMainCanvas);
    EXPECT_TRUE(UITouchHandler::Enabled);
}

TEST_F(GameUIControllerTest, HideAllPanelsHidesEveryCanvasThoughItFirstNamesThePause) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    // Stopped first, so that the scale of 1 below can only come from HideAllPanels.
    runtime->time().SetTimeScale(0);
    ui->HideAllPanels();
    EXPECT_EQ(EnabledCanvas(), -1);
    EXPECT_EQ(runtime->time().timeScale(), 1.0f);
}

TEST_F(GameUIControllerTest, LevelTextShowsTheStoredActiveLevelPlusOneWhateverItIsGiven) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    EXPECT_EQ(ui->levelText->text, "LEVEL 1");
    prefs().SetInt(StoredKeys::kActiveLevel, 5);
    // The argument is a decoy: the stored level 5 gives "LEVEL 6", where using 41 would show 41 or
    // 42.
    ui->SetLevelText(41);
    EXPECT_EQ(ui->levelText->text, "LEVEL 6");
}

TEST_F(GameUIControllerTest, TwoSkipRewardsWithinASecondAdvanceOneLevel) {
    Play(testing::LevelsJson(testing::OneCarLevels(4)));
    ui->skipcallback();
    Advance(0.5);
    // This call comes 0.5 s after the accepted one and is dropped, so the level stays at 1.
    ui->skipcallback();
    EXPECT_EQ(Current(), 1);
    // Now 1.01 s have passed since the accepted skip but only 0.51 s since the dropped one. The
    // next call counts, which shows that a dropped call does not start the second over.
    Advance(0.51);
    ui->skipcallback();
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(EnabledCanvas(), GameUIController::kMainCanvas);
}

TEST_F(GameUIControllerTest, WinDialogShowsAHundredCoinsAndItsButtonsASecondLater) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    // Read before the dialog opens, because opening it adds the coins; the check below compares
    // the difference, not a fixed balance.
    const int cash = prefs().GetInt(StoredKeys::kTotalCash);
    ui->ShowGameCompletePanel();
    // The checks at 0.99 s and 1.01 s bracket the one-second delay of the dialog.
    Advance(0.99);
    EXPECT_FALSE(ui->level_win_Ad_Pannel->activeSelf());
    Advance(0.02);
    ASSERT_TRUE(ui->level_win_Ad_Pannel->activeSelf());
    EXPECT_EQ(ui->_LevelCoins->text, "100");
    EXPECT_EQ(ui->levelCashSaved, 100);
    // The environment's win panel counts the dialog's coins into the balance.
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), cash + 100);
    EXPECT_EQ(ui->VisiblePanel(), std::optional<std::string>("level_win_Ad_Pannel"));
    EXPECT_FALSE(ui->NextButton->activeSelf());
    // The second wait is counted from the opening of the dialog, not from the call: at about 1.99
    // s the buttons are still missing, at about 2.03 s they are there.
    Advance(0.98);
    // FindButtonByName gives null for a button that exists but is hidden, so it serves as a test
    // of what the player can press.
    EXPECT_EQ(FindButtonByName("NextButton"), nullptr);
    Advance(0.04);
    EXPECT_NE(FindButtonByName("HomeButton"), nullptr);
    EXPECT_NE(FindButtonByName("ReplayButton"), nullptr);
    ASSERT_NE(FindButtonByName("NextButton"), nullptr);

    FindButtonByName("NextButton")->Click();
    EXPECT_EQ(Current(), 1);
    // Leaving the result closes the dialog with it.
    EXPECT_FALSE(ui->level_win_Ad_Pannel->activeSelf());
    EXPECT_EQ(ui->VisiblePanel(), std::optional<std::string>("Main"));
}

TEST_F(GameUIControllerTest, LevelEventsNameTheActualLevelPlusOne) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    // The event name takes its number from the actual level id set here, plus one: 11 gives 12,
    // and 0 gives 1, so events count from 1.
    GameController::SetActualLevelId(11);
    EXPECT_EQ(GameUIController::LevelEventName("_win"), "velmora_lvl_12_win");
    GameController::SetActualLevelId(0);
    EXPECT_EQ(GameUIController::LevelEventName("_fail"), "velmora_lvl_1_fail");
}

TEST_F(GameUIControllerTest, DecliningTheFailOfferOpensTheFailCanvasAndReplayRebuildsTheSameLevel) {
    Play(testing::LevelsJson(testing::OneCarLevels(3)));
    ui->ShowGameFailPanel();
    EXPECT_EQ(ui->VisiblePanel(), std::optional<std::string>("level_Fail_Ad_Pannel"));
    // The miss-out counts itself into view first.
    EXPECT_EQ(FindButtonByName("missout_btn"), nullptr);
    Advance(1.5);
    ASSERT_NE(FindButtonByName("missout_btn"), nullptr);
    FindButtonByName("missout_btn")->Click();
    // Declining must both close the offer and open the fail canvas; the replay button looked up
    // next belongs to what is then on screen.
    EXPECT_FALSE(ui->level_Fail_Ad_Pannel->activeSelf());
    EXPECT_EQ(EnabledCanvas(), GameUIController::kFailCanvas);
    ASSERT_NE(FindButtonByName("ReplayLevelButton"), nullptr);
    FindButtonByName("ReplayLevelButton")->Click();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(EnabledCanvas(), GameUIController::kMainCanvas);
    // The rebuilt level is given 0.3 s before its cars are counted. Each level here has one car,
    // so a car left over from the failed run would make the count 2.
    Advance(0.3);
    EXPECT_EQ(LevelObjectsSpawner::MovablesCount(), 1);
    EXPECT_TRUE(UITouchHandler::Enabled);
}

TEST_F(GameUIControllerTest, ReplaySlidesTheHudButtonInAndOutOnTheRightEdge) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    RectTransform& rect = ui->replayButton->rectTransform();
    EXPECT_EQ(rect.anchoredPosition(), GameUIController::kReplayHidden);
    ui->SetReplayButtonVisibility(true);
    // Long enough for the slide to end. The positions are compared exactly, so the slide has to
    // land on its end point and not merely come near it.
    Advance(0.55);
    EXPECT_EQ(rect.anchoredPosition(), GameUIController::kReplayShown);
    ui->SetReplayButtonVisibility(false);
    Advance(0.55);
    EXPECT_EQ(rect.anchoredPosition(), GameUIController::kReplayHidden);
}

TEST_F(GameUIControllerTest, ReplayLocksTheHudButtonsForASecond) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    ui->ReplayGameplay();
    EXPECT_FALSE(ui->skipButton->interactable);
    EXPECT_FALSE(ui->_ReplayButton->interactable);
    // The lock is checked at 0.98 s and again at 1.02 s, on either side of the second.
    Advance(0.98);
    EXPECT_FALSE(ui->settingsButton->interactable);
    Advance(0.04);
    EXPECT_TRUE(ui->skipButton->interactable);
    EXPECT_TRUE(ui->_ReplayButton->interactable);
    EXPECT_TRUE(ui->settingsButton->interactable);
}

TEST_F(GameUIControllerTest, PedestrianGroupOfALevelFrom14To71ShowsTheChosenCharacter1Point2SecondsLater) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    // A level uses the entry one above its number, so level 71 needs entry 72 and the list at
    // least 73 entries. The loop checks entries 15 to 72, those of levels 14 to 71.
    ASSERT_GE(ui->people.size(), 73u);
    for (size_t i = 15; i < 73; ++i) {
        ASSERT_NE(ui->people[i], nullptr) << i;
        // Each group needs a child for every character, as the checks below reach them by index
        // with GetChild.
        ASSERT_GE(ui->people[i]->transform().childCount(), GameUIController::kPeopleCharacters) << i;
    }
    // The stored character is the index of the child to show: with 3, child 3 is active and its
    // siblings are not.
    prefs().SetInt(StoredKeys::kCharacter, 3);
    struct Case {
        int level;
        int shown;  // entry of `people`, -1 for none
    };
    // 14 and 71 are the ends of the range, 13 and 72 the levels just outside it, and 40 one in the
    // middle.
    for (Case c : {Case{13, -1}, Case{14, 15}, Case{40, 41}, Case{71, 72}, Case{72, -1}}) {
        ui->loadPeopleWithCurrentLevel(c.level);
        Advance(1.18);
        // No group may show yet, including the one from the case before, so loading a level also
        // has to put the earlier group away.
        for (GameObject* group : ui->people)
            EXPECT_FALSE(group && group->activeSelf()) << c.level;
        Advance(0.04);
        for (size_t i = 0; i < ui->people.size(); ++i) {
            // An entry may be null, hence the test of the pointer before activeSelf; a null entry
            // counts as not shown.
            GameObject* group = ui->people[i];
            const bool shown = static_cast<int>(i) == c.shown;
            ASSERT_EQ(group && group->activeSelf(), shown) << c.level << " entry " << i;
            if (!shown)
                continue;
            for (int k = 0; k < GameUIController::kPeopleCharacters; ++k)
                EXPECT_EQ(group->transform().GetChild(k)->gameObject().activeSelf(), k == 3) << k;
        }
    }
    ui->hidepeopleAagain();
    for (GameObject* group : ui->people)
        EXPECT_FALSE(group && group->activeSelf());
}

TEST_F(GameUIControllerTest, TheSceneOpensUnderBlackThatClearsInHalfASecond) {
    Load(testing::LevelsJson(testing::OneCarLevels(2)));
    StartGameScene();
    ui = runtime->FindObjectOfType<GameUIController>();
    Canvas* fade = runtime->FindObjectByName("BlackFadeCanvas")->GetComponent<Canvas>();
    EXPECT_TRUE(fade->enabled());
    // The black is still on at 0.45 s and gone at 0.55 s, which brackets the half second.
    Advance(0.45);
    EXPECT_TRUE(fade->enabled());
    Advance(0.1);
    EXPECT_FALSE(fade->enabled());
}

TEST_F(GameUIControllerTest, HudButtonsShowWhenPlayBeginsAndHideWhenTheLevelIsWon) {
    Load(testing::LevelsJson(testing::OneCarLevels(2)));
    StartGameScene();
    ui = runtime->FindObjectOfType<GameUIController>();
    EXPECT_EQ(FindButtonByName("skipButton"), nullptr);
    Advance(0.6);
    EXPECT_NE(FindButtonByName("skipButton"), nullptr);
    GameController::SkipLevel();  // the win of the level, as its last car would give it
    // No frame runs between the win and this check, so the buttons have to be hidden within the
    // call itself.
    EXPECT_EQ(FindButtonByName("skipButton"), nullptr);
}

}  // namespace
}  // namespace velmora
