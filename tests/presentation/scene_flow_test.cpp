// The app's scene flow in the real scenes: the privacy gate on a first and a
// later start, the loading bar, the menu's first start, the shop's shared
// interstitial counter, HOME from every in-game screen and play back, and the
// reload of the first scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/game_scene.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/ad_requests.h"
#include "presentation/loading_manager.h"
#include "presentation/menu_manager.h"
#include "presentation/privacy_script.h"
#include "presentation/remove_duplicate_audio.h"
#include "scene_fixture.h"

namespace velmora {
namespace {

class SceneFlowTest : public testing::SceneFixture {
  protected:
    // Only the levels are loaded here. Each test opens its own first scene, the splash, the play
    // screen or the menu, after setting any stored keys that scene should find.
    void SetUp() override { Load(testing::LevelsJson(testing::OneCarLevels(2))); }

    void StartSplash() {
        runtime->LoadSceneNow(content::kSplashScene);
        // One frame lets the scene's objects start before a test looks at them. The gate is looked
        // up after that, since each load of the splash brings a new one.
        Frames(1);
        gate = runtime->FindObjectOfType<privacy_script>();
        ASSERT_NE(gate, nullptr);
    }
    // A missing panel counts as not shown, so a false result alone doesn't prove that the panel
    // exists.
    bool PanelShown(GameObject* panel) const { return panel && panel->activeInHierarchy(); }
    float Progress() const {
        // The -1 keeps "no loading bar at all" apart from a bar that stands at 0, so a check for
        // exactly 0 also proves the bar is there.
        return LoadingManager::instance ? LoadingManager::instance->loadingProgress : -1;
    }
    MenuManager& Menu() { return *MenuManager::instance; }
    // Counts exact names over everything recorded since the last Clear(). "ShowInterstitialAd" and
    // "Show_InterstitialAds" are separate requests and never add to each other.
    static int Count(const std::string& request) {
        const auto& r = AdRequests::Recorded();
        return static_cast<int>(std::count(r.begin(), r.end(), request));
    }
    void Click(const std::string& name) {
        Button* button = FindButtonByName(name);
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }

    privacy_script* gate = nullptr;
};

TEST_F(SceneFlowTest, TheFirstRunWaitsOnThePrivacyPanelAndAcceptingStartsTheLoadingAtOnce) {
    StartSplash();
    EXPECT_TRUE(PanelShown(gate->privacy_panel));
    EXPECT_FALSE(PanelShown(gate->loading_panel));
    // Ten seconds is far longer than a whole load takes, so an unmoved bar shows that the gate
    // waits for the answer and has no timeout.
    Advance(10);
    EXPECT_EQ(runtime->activeSceneName(), content::kSplashScene);
    EXPECT_EQ(Progress(), 0.0f);

    Click("accept_privacy");
    EXPECT_EQ(prefs().GetInt(StoredKeys::kAcceptPolicy), 1);
    EXPECT_FALSE(PanelShown(gate->privacy_panel));
    EXPECT_TRUE(PanelShown(gate->loading_panel));
    // The bar has to move on the very next frame, unlike a later run, which holds it for half a
    // second.
    Frames(1);
    EXPECT_GT(Progress(), 0.0f);
    Advance(2.1);
    EXPECT_EQ(runtime->activeSceneName(), content::kGameScene);
}

TEST_F(SceneFlowTest, ALaterRunNeverShowsThePanelAndLoadsHalfASecondIn) {
    prefs().SetInt(StoredKeys::kAcceptPolicy, 1);
    // Set to 1 beforehand so that the 0 read after the start can only come from the gate resetting
    // it.
    prefs().SetInt(StoredKeys::kSplash, 1);
    StartSplash();
    EXPECT_EQ(prefs().GetInt(StoredKeys::kSplash), 0);
    EXPECT_FALSE(PanelShown(gate->privacy_panel));
    EXPECT_TRUE(PanelShown(gate->loading_panel));
    // Together with StartSplash's one frame this stays just under half a second; the next 0.06 s
    // crosses it.
    Advance(0.47);
    EXPECT_EQ(Progress(), 0.0f);
    Advance(0.06);
    EXPECT_GT(Progress(), 0.0f);
    EXPECT_FALSE(PanelShown(gate->privacy_panel));
}

// The bar's last frame reads exactly 1 and "100" whatever the duration, and
// the text rounds halves to even.
TEST_F(SceneFlowTest, TheLoadingBarEndsOnExactlyOneAndAHundred) {
    // The durations include ones that don't fill a whole number of frames, such as 2.345 s, where
    // adding up frame times would overshoot or miss 1 unless the end is set exactly.
    for (float loadingTime : {0.3f, 1.0f, 2.0f, 2.345f, 5.0f}) {
        GameObject& object = *runtime->CreateObject("Loading");
        auto& slider = object.AddComponent<Slider>();
        auto& text = object.AddComponent<Text>();
        auto& loading = object.AddComponent<LoadingManager>();
        // The slider, text and duration are assigned before the object's first frame, so they are
        // in place when the component starts.
        loading.loadingSlider = &slider;
        loading.loadingText = &text;
        loading.loadingTime = loadingTime;
        Frames(1);
        loading.StartLoadingProgress();
        float last = -1;
        // The cap keeps a bar that never fills from hanging the test. At 60 frames a second the
        // longest case, 5 s, needs about 300 frames, so 400 leaves room.
        for (int i = 0; i < 400 && loading.loadingProgress < 1; ++i) {
            // The bar may pause but must never run backwards; starting `last` at -1 lets the first
            // reading pass.
            EXPECT_GE(loading.loadingProgress, last);
            last = loading.loadingProgress;
            Frames(1);
        }
        EXPECT_EQ(loading.loadingProgress, 1.0f) << loadingTime;
        EXPECT_EQ(slider.value(), 1.0f) << loadingTime;
        EXPECT_EQ(text.text, "100") << loadingTime;
        // Each duration gets a fresh object, and the frame after Destroy lets the old one go
        // before the next is made.
        Destroy(&object);
        Frames(1);
    }
    // Both inputs are exact in binary, so 12.5 and 37.5 are true ties: 12.5 goes down to 12 and
    // 37.5 up to 38. Rounding halves up would give 13 for the first.
    EXPECT_EQ(LoadingManager::ProgressText(0.125f), "12");
    EXPECT_EQ(LoadingManager::ProgressText(0.375f), "38");
    EXPECT_EQ(LoadingManager::ProgressText(0.0f), "0");
}

TEST_F(SceneFlowTest, TheMenusFirstStartWritesHighlightOnceAndShowsThePopupOnlyThen) {
    StartGameSceneAtMenu();
    EXPECT_EQ(prefs().GetInt(StoredKeys::kHighlight), 1);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kSelectedEnv), 1);
    EXPECT_EQ(Menu().VisibleMenu(), "POPUP_EVERITHING");
    EXPECT_EQ(Count("InitAds_onMainMenu"), 1);

    // A value other than the default of 1 is stored before the second start. It survives only if
    // the menu writes its first-start defaults once, which the stored highlight key marks as done.
    prefs().SetInt(StoredKeys::kSelectedEnv, 7);
    StartGameSceneAtMenu();
    EXPECT_EQ(prefs().GetInt(StoredKeys::kSelectedEnv), 7);
    EXPECT_EQ(Menu().VisibleMenu(), "menuCanvas");
}

// The popup's close is held back three seconds; the first close of a run asks
// for the popup interstitial, later ones for the plain one.
TEST_F(SceneFlowTest, ThePopupsCloseShowsAfterThreeSecondsAndItsFirstCloseUsesThePopupAd) {
    StartGameSceneAtMenu();
    Advance(2.9);
    // The lookup finds no button while the close is held back, and this is how the test sees that
    // it is hidden. At 3.1 s the same name can be clicked.
    EXPECT_EQ(FindButtonByName("cros_popup"), nullptr);
    Advance(0.2);
    Click("cros_popup");
    EXPECT_EQ(Menu().VisibleMenu(), "menuCanvas");
    EXPECT_EQ(prefs().GetInt(StoredKeys::kSplash), 1);
    EXPECT_EQ(Count("ShowIntersetialAdForPopup"), 1);
    // The popup is already gone, so its handler is called directly to stand for a later close. The
    // popup request stays at one and the plain one appears.
    Menu().cros_popup();
    EXPECT_EQ(Count("ShowIntersetialAdForPopup"), 1);
    EXPECT_EQ(Count("ShowInterstitialAd"), 1);
}

TEST_F(SceneFlowTest, ClosingTheShopTwiceAsksForOneInterstitial) {
    StartGameSceneAtMenu();
    Menu().cros_popup();
    // Forgets the requests made while the popup was closing, so the counts below belong to the
    // shop.
    AdRequests::Clear();
    // The counter lets the first close pass without an ad and asks on the second. The handler is
    // called without opening the shop, since the count and the way back are what matter here.
    Menu().CloseShopCanvas();
    EXPECT_EQ(Count("Show_InterstitialAds"), 0);
    Menu().ShowModeSelectionCanvas();
    Menu().CloseShopCanvas();
    EXPECT_EQ(Count("Show_InterstitialAds"), 1);
    // The second close came from the mode selection and went back there.
    EXPECT_EQ(Menu().VisibleMenu(), "modeSelectionCanvas");
}

// HOME from each in-game screen reaches the menu with the HUD off; play goes
// through the loading screen and brings the HUD back.
TEST_F(SceneFlowTest, HomeFromEveryInGameScreenReachesTheMenuAndPlayBringsTheHudBack) {
    // SetUp has already loaded the levels, so this starts the scene itself instead of calling
    // Play(), which would load them again.
    StartGameScene();
    Advance(1.6);
    ui = runtime->FindObjectOfType<GameUIController>();
    struct Case {
        const char* screen;
        const char* home;
    };
    const Case cases[] = {
        {"pause", "PauseHomeButton"},
        {"level failed", "FailHomeButton"},
        {"level complete", "CompleteHomeButton"},
        {"win dialog", "HomeButton"},
    };
    for (const Case& c : cases) {
        // Each screen is brought up in its own way: pause through its button's method, the failed
        // and complete panels through the panel switch, and the win dialog by turning on its
        // object. The last branch takes every other name, so a new case needs a branch of its own.
        const std::string screen = c.screen;
        if (screen == "pause")
            ui->PauseGame();
        else if (screen == "level failed")
            ui->SetGamePanelActive(GamePanelType::GameFail, true);
        else if (screen == "level complete")
            ui->SetGamePanelActive(GamePanelType::GameComplete, true);
        else
            ui->level_win_Ad_Pannel->SetActive(true);
        Frames(1);
        Click(c.home);
        EXPECT_EQ(Menu().VisibleMenu(), "menuCanvas") << c.screen;
        // HOME must turn off the HUD's canvas as well as close the open panel; the two are checked
        // separately because either could be left on.
        EXPECT_FALSE(ui->gamePanels[GameUIController::kMainCanvas]->enabled()) << c.screen;
        EXPECT_EQ(ui->VisiblePanel(), std::nullopt) << c.screen;
        EXPECT_TRUE(MenuManager::IsMainMenu);

        Click("ShowLoadingCanvas");
        EXPECT_EQ(Menu().VisibleMenu(), "LoadingCanvas") << c.screen;
        // Long enough for the loading screen to finish. Every pass has to end back in play with
        // the HUD up, because the next case opens its screen from there.
        Advance(2.1);
        EXPECT_EQ(Menu().VisibleMenu(), std::nullopt) << c.screen;
        EXPECT_EQ(ui->VisiblePanel(), "Main") << c.screen;
        EXPECT_FALSE(MenuManager::IsMainMenu);
    }
}

TEST_F(SceneFlowTest, EveryMenuScreenLeadsBackToTheMenu) {
    StartGameSceneAtMenu();
    // On a first start the popup covers the menu, so it is closed before the screens are tried.
    Menu().cros_popup();
    const char* const openers[] = {"ShowSettingsCanvas", "ShowInstructionsCanvas", "ShowModeSelectionCanvas",
                                   "ShowPrivacyPolicyCanvas", "Exit_btn"};
    const char* const backs[] = {"cross_setting_ads", "ShowMenuCanvas", "ShowMenuCanvas", "ShowMenuCanvas",
                                 "no_btn"};
    // The two lists are read in step: openers[i] is left through backs[i], so they must keep the
    // same length and order. Starting each pair from the menu is guaranteed by the check that
    // ended the pair before.
    for (size_t i = 0; i < std::size(openers); ++i) {
        Click(openers[i]);
        EXPECT_NE(Menu().VisibleMenu(), "menuCanvas") << openers[i];
        Click(backs[i]);
        EXPECT_EQ(Menu().VisibleMenu(), "menuCanvas") << openers[i];
    }
}

TEST_F(SceneFlowTest, ReloadingThroughReplReturnsToSplashWhereTheGateRunsAgain) {
    StartSplash();
    Click("accept_privacy");
    Advance(2.1);
    Frames(1);
    ASSERT_EQ(runtime->activeSceneName(), content::kGameScene);
    // Raised again so that the 0 after the reload shows a new gate ran, not just that the splash
    // scene was opened.
    prefs().SetInt(StoredKeys::kSplash, 1);
    Menu().repl();
    Frames(1);
    EXPECT_EQ(runtime->activeSceneName(), content::kSplashScene);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kSplash), 0);
    ASSERT_NE(runtime->FindObjectOfType<privacy_script>(), nullptr);
    // The music is kept across the loads: one source, not one per load.
    EXPECT_EQ(runtime->FindObjectsOfType<RemoveDuplicateAudio>().size(), 1u);
}

}  // namespace
}  // namespace velmora
