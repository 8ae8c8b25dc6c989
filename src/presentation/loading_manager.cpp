/*
 * Runs the timed loading bar as a coroutine: each frame derives the progress from the game time
 * elapsed, pushes it to the slider and text, and yields. StartLoadingProgress can be reached
 * through the static instance, which is set in Start and cleared on scene unload.
 */
#include "presentation/loading_manager.h"

#include <cfenv>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/menu_manager.h"

namespace velmora {

LoadingManager* LoadingManager::instance = nullptr;

namespace {
const bool kStatics = Statics::OnSceneUnload([] { LoadingManager::instance = nullptr; });
}

void LoadingManager::Start() {
    instance = this;
}

void LoadingManager::StartLoadingProgress() {
    StartRoutine(LoadingRoutine());
}

// A progress of 0.125 gives 12.5 and reads "12"; 0.375 gives 37.5 and reads "38".
std::string LoadingManager::ProgressText(float progress) {
    // nearbyint rounds in the current mode, which is to nearest, halves to even.
    return std::to_string(static_cast<long>(std::nearbyint(static_cast<double>(progress) * 100.0)));
}

Routine LoadingManager::LoadingRoutine() {
    const double start = GameTime().time();
    // A loadingTime of zero or less skips the loop, so the division never sees zero.
    while (loadingTime > GameTime().time() - start) {
        loadingProgress = static_cast<float>((GameTime().time() - start) / loadingTime);
        UpdateUi();
        co_await NextFrame{};
    }
    // The last pass of the loop stops short of 1, so the full bar is set here.
    loadingProgress = 1;
    UpdateUi();
    Log::Info("load done");
    Runtime& runtime = gameObject().runtime();
    if (runtime.activeSceneName() == kSplashScene)
        runtime.LoadScene(kGameScene);
    else if (MenuManager::instance)
        MenuManager::instance->ShowGamePlayCanvas();
}

void LoadingManager::UpdateUi() {
    if (loadingSlider)
        loadingSlider->SetValue(loadingProgress);
    if (loadingText)
        loadingText->text = ProgressText(loadingProgress);
}

}  // namespace velmora
