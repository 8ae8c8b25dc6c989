/*
 * Static calls reach the scene's controller through `instance`, which Start sets and a scene
 * unload clears. The level and button calls pass on to the in-game screen and do nothing without
 * one, whereas GameUI and DoHidden check and need a started controller. Both fades share one
 * canvas and panel: the canvas is enabled before the tween and disabled when the fade to clear
 * completes.
 */
#include "presentation/ui_controller.h"

#include <string>
#include <utility>

#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/device/device_info.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "presentation/game_ui_controller.h"

namespace velmora {

UIController* UIController::instance = nullptr;
float UIController::safeAreaTopOffset = -1.0f;

namespace {
// The offset is cached for the whole run, so only the instance goes with the scene.
const bool kSceneStatics = Statics::OnSceneUnload([] { UIController::instance = nullptr; });
// Back to -1, so that the next run computes the offset again for its own screen.
const bool kRunStatics = Statics::OnRuntimeEnd([] { UIController::safeAreaTopOffset = -1.0f; });
}  // namespace

void UIController::Start() {
    instance = this;
    BlackFadeOut();
}

GameUIController& UIController::GameUI() {
    VELMORA_CHECK(instance && instance->gameUI, "no HUD controller with its in-game screen");
    return *instance->gameUI;
}

// A scene without the HUD (a bare board) has nothing to show: the calls go nowhere.
GameUIController* UIController::FindGameUI() {
    return instance ? instance->gameUI : nullptr;
}

void UIController::SetLevel(int level) {
    Log::Info("levelno" + std::to_string(level));
    if (GameUIController* ui = FindGameUI())
        ui->SetLevelText(level);
}

void UIController::SetReplayButtonVisibility(bool isShown) {
    if (GameUIController* ui = FindGameUI())
        ui->SetReplayButtonVisibility(isShown);
}

void UIController::SetSkipButtonVisibility(bool isShown) {
    if (GameUIController* ui = FindGameUI())
        ui->SetSkipButtonVisibility(isShown);
}

float UIController::SafeAreaTopOffset() {
    // The exact comparison works because -1 is assigned, not calculated. A screen 2400 high with a
    // safe area 2300 high gives 100, which later calls return without asking the device again.
    if (safeAreaTopOffset == -1.0f) {
        const int screenHeight = Runtime::Current().Get<Screen>().height();
        safeAreaTopOffset = static_cast<float>(screenHeight) - DeviceInfo::SafeArea().height;
    }
    return safeAreaTopOffset;
}

void UIController::BlackFadeOut() {
    Canvas* canvas = blackFadeCanvas;
    canvas->SetEnabled(true);
    // Alpha starts at 1, so the fade runs from full black whatever colour the panel was left with.
    blackFadePanel->color = Color{0, 0, 0, 1};
    Tween::Fade(*blackFadePanel, 0.0f, kBlackFadeOut).OnComplete([canvas] { canvas->SetEnabled(false); });
}

void UIController::DoHidden(std::function<void()> action) {
    VELMORA_CHECK(instance, "the HUD controller has not started");
    Canvas* canvas = instance->blackFadeCanvas;
    Image* panel = instance->blackFadePanel;
    canvas->SetEnabled(true);
    // The action runs once the panel is fully black, and the fade back begins after it returns, so
    // its changes stay covered. An empty action is skipped and the fade back still runs.
    Tween::Fade(*panel, 1.0f, kHiddenFade).OnComplete([canvas, panel, action = std::move(action)] {
        if (action)
            action();
        Tween::Fade(*panel, 0.0f, kHiddenFade).OnComplete([canvas] { canvas->SetEnabled(false); });
    });
}

}  // namespace velmora
