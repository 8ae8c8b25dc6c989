/*
 * Turns elapsed game time into a fraction from 0 to 1 in a routine, and pushes it to the slider
 * and the text once a frame.
 */
#include "ads/loading_ads_manager.h"

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace velmora {

LoadingAds_Manager* LoadingAds_Manager::instance = nullptr;

namespace {
const bool kStatics = Statics::OnSceneUnload([] { LoadingAds_Manager::instance = nullptr; });
}

void LoadingAds_Manager::Start() {
    instance = this;
    StartRoutine(LoadSceneWithProgress());
}

void LoadingAds_Manager::StartLoadingProgress() {
    // Two running routines would both write loadingProgress and make the bar jump, so the old one
    // stops first.
    StopAllRoutines();
    StartRoutine(LoadSceneWithProgress());
}

// For example 0.125 gives 12.5 and the label "12", while 0.375 gives 37.5 and "38".
std::string LoadingAds_Manager::ProgressLabel(float progress) {
    // nearbyint rounds in the current mode, which is to nearest, halves to even.
    return std::to_string(static_cast<long>(std::nearbyint(static_cast<double>(progress) * 100.0)));
}

Routine LoadingAds_Manager::LoadSceneWithProgress() {
    const double t0 = GameTime().time();
    // A loadingTime of zero or less skips the loop, so the division never sees zero.
    while (GameTime().time() - t0 < loadingTime) {
        loadingProgress = static_cast<float>((GameTime().time() - t0) / loadingTime);
        UpdateLoadingUI();
        co_await NextFrame{};
    }
    // The loop ends below 1, so the full bar is drawn here.
    loadingProgress = 1;
    UpdateLoadingUI();
}

void LoadingAds_Manager::UpdateLoadingUI() {
    if (loadingSlider)
        loadingSlider->SetValue(loadingProgress);
    if (loadingText)
        loadingText->text = ProgressLabel(loadingProgress);
}

}  // namespace velmora
