// The HUD front and the self-contained panel switcher: the safe-area offset,
// the fade to black around an action, the weather switches on the camera, and
// the switcher's pause and resume.

#include <gtest/gtest.h>

#include <vector>

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/device/device_info.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/game_manager.h"
#include "presentation/ui_controller.h"
#include "scene_fixture.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

class HudSceneTest : public testing::SceneFixture {
  protected:
    // The safe area is set through static calls and outlives the scene, so it is reset here to
    // keep one case's cut-out from reaching the next.
    ~HudSceneTest() override { DeviceInfo::Reset(); }
};

TEST_F(HudSceneTest, SafeAreaOffsetIsZeroWithoutCutOuts) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    EXPECT_EQ(UIController::SafeAreaTopOffset(), 0.0f);
    EXPECT_EQ(ui->safeAreaPanel->anchoredPosition(), Vec2(0, 0));
}

TEST_F(HudSceneTest, SafeAreaOffsetMovesTheTopBarDownAndIsComputedOnce) {
    // Set before the scene is built, because the offset is computed once and a later change would
    // not be seen. On a portrait screen 1920 high, an area 1800 high leaves 120 at the top.
    DeviceInfo::SetSafeArea(ScreenArea{0, 0, 1080, 1800});
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    EXPECT_EQ(UIController::SafeAreaTopOffset(), 120.0f);
    // Down is negative y here, so the offset of 120 is applied as -120.
    EXPECT_EQ(ui->safeAreaPanel->anchoredPosition(), Vec2(0, -120));
    // Turned to landscape later: the first answer stands for the rest of the run.
    runtime->Get<Screen>().SetSize(1920, 1080);
    // This area fills the full height of 1080, so computing afresh would give 0; the 120 below is
    // the kept answer.
    DeviceInfo::SetSafeArea(ScreenArea{0, 0, 1800, 1080});
    EXPECT_EQ(UIController::SafeAreaTopOffset(), 120.0f);
}

TEST_F(HudSceneTest, DoHiddenRunsItsActionUnderFullBlackAndClearsAgain) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    Canvas& fade = *UIController::instance->blackFadeCanvas;
    ASSERT_FALSE(fade.enabled());
    int runs = 0;
    // The alpha is noted inside the action, since the panel has cleared again by the end. Starting
    // from 0, it also fails the check if the action never runs.
    float alphaAtRun = 0;
    UIController::DoHidden([&] {
        ++runs;
        alphaAtRun = UIController::instance->blackFadePanel->color.a;
    });
    EXPECT_TRUE(fade.enabled());
    // The action runs between 0.28 s and 0.33 s, once the panel is fully black.
    Advance(0.28);
    EXPECT_EQ(runs, 0);
    Advance(0.05);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(alphaAtRun, 1.0f);
    // Clearing takes about as long again: the canvas is still on at 0.58 s and off at 0.66 s.
    Advance(0.25);
    EXPECT_TRUE(fade.enabled());
    Advance(0.08);
    EXPECT_FALSE(fade.enabled());
    EXPECT_EQ(UIController::instance->blackFadePanel->color.a, 0.0f);
}

TEST_F(HudSceneTest, SnowShowsOnlyInTheSnowEnvironmentAndTheOtherSwitchesAlwaysAct) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    CameraController& camera = *CameraController::instance;
    prefs().SetInt(StoredKeys::kEnvId, 3);
    camera.showSnow();
    EXPECT_FALSE(camera._snoweffect->activeSelf());
    // Turned on by hand to show that outside the snow environment showSnow does nothing at all,
    // rather than switching the effect off.
    camera._snoweffect->SetActive(true);
    camera.showSnow();  // left as it was
    EXPECT_TRUE(camera._snoweffect->activeSelf());
    camera.hideSnow();
    prefs().SetInt(StoredKeys::kEnvId, 10);
    camera.showSnow();
    EXPECT_TRUE(camera._snoweffect->activeSelf());
    // The stored environment is still the snow one, so this switch does not look at it.
    camera.showdessert();
    EXPECT_TRUE(camera._desserteffect->activeSelf());
    camera.hidedessert();
    EXPECT_FALSE(camera._desserteffect->activeSelf());
}

// Runs the switcher without the game scene, on five bare canvases. Their order matters, as the
// switcher picks them by index: 0 main, 1 pause, 2 fail, 3 complete, 4 objective.
class GameManagerTest : public testing::RuntimeFixture {
  protected:
    GameManagerTest() {
        for (int i = 0; i < 5; ++i)
            manager.gamePanels.push_back(
                &runtime->CreateObject("Canvas" + std::to_string(i))->AddComponent<Canvas>());
    }
    // Gives the state of all five canvases in order, so each check also covers those that must be
    // off.
    std::vector<bool> Enabled() const {
        std::vector<bool> out;
        for (Canvas* c : manager.gamePanels)
            out.push_back(c->enabled());
        return out;
    }
    // Created by its initializer before the constructor body runs, which is why the body can
    // already fill its gamePanels.
    GameManager& manager = runtime->CreateObject("GameManager")->AddComponent<GameManager>();
};

TEST_F(GameManagerTest, PauseStopsTimeAndResumeLeavesTheMainCanvasWithTimeRunning) {
    manager.PauseGame();
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(runtime->time().timeScale(), 0.0f);
    manager.ResumeGame();
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(runtime->time().timeScale(), 1.0f);
}

TEST_F(GameManagerTest, CompleteStopsTimeAndHidingItStartsItAgain) {
    manager.ShowGameCompletePanel();
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(runtime->time().timeScale(), 0.0f);
    manager.HideGameCompletePanel();
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(runtime->time().timeScale(), 1.0f);
    manager.ShowGameFailPanel();
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, false, false}));
    // The fail canvas is still on and nothing hides it first, so the switch itself has to close
    // it.
    manager.SetGamePanelActive(GameManager::GamePanelType::Objective, true);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false, true}));
}

TEST(GameManagerSceneTest, RestartReloadsTheActiveSceneWithTimeRunning) {
    Runtime runtime;
    // Counts how often the scene is built: once for the load below and once more for the restart.
    int builds = 0;
    runtime.RegisterScene("Level", [&](Runtime& rt) {
        ++builds;
        rt.CreateObject("GameManager")->AddComponent<GameManager>();
    });
    runtime.LoadSceneNow("Level");
    runtime.Frame(1.0f / 60);
    ASSERT_NE(GameManager::instance, nullptr);
    // Stopped first, so that the scale of 1 at the end shows the restart sets time running.
    runtime.time().SetTimeScale(0);
    GameManager::instance->Restart();
    // The reload has to be complete by the end of this one frame.
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(runtime.time().timeScale(), 1.0f);
}

}  // namespace
}  // namespace velmora
