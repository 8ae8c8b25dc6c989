/*
 * Gives the shared banner base its medium-rectangle size, its own unit list and its own counters.
 * The public methods are named entries that forward to the base, which calls back through Size,
 * OnLoaded and RequestAgain.
 */
#include "ads/rect_banner_ad_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"

namespace velmora {

RectBanner_AdManager* RectBanner_AdManager::Instance = nullptr;
bool RectBanner_AdManager::isRectBannerAdLoaded_Splash = false;

namespace {
// Instance would otherwise still point at the old manager when another runtime starts in the same
// process.
const bool kStaticsRegistered = Statics::OnRuntimeEnd([] {
    RectBanner_AdManager::Instance = nullptr;
    RectBanner_AdManager::isRectBannerAdLoaded_Splash = false;
});
}  // namespace

// The base is constructed before the members named here, so their initialisers, such as the zero
// counters, run only after its constructor returns.
RectBanner_AdManager::RectBanner_AdManager()
    : BannerAdManagerBase(rectBannerAdUnitIDs, _rectBannerCount, rectBannerAdPosition, rectangleRetryAttempt,
                          "RequestRectBannerAd") {}

void RectBanner_AdManager::Start() {
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        Destroy(&gameObject());
    UseTestUnitsIfAsked();
}

ads_sdk::AdSize RectBanner_AdManager::Size() const {
    return ads_sdk::AdSize::MediumRectangle();
}

void RectBanner_AdManager::RequestRectBannerAd() {
    Request();
}

void RectBanner_AdManager::CreateBannerView() {
    Create();
}

void RectBanner_AdManager::ListenToAdEvents() {
    Listen();
}

void RectBanner_AdManager::OnLoaded() {
    // Writes the base's loaded_ through a reference; the _Splash flag below is a separate static.
    isRectBannerAdLoaded = true;
    isRectBannerAdLoaded_Splash = true;
    rectangleRetryAttempt = 0;
    LogLoadedResponse();
}

void RectBanner_AdManager::ShowRectBannerAd() {
    ShowIfLoaded(false);
}

void RectBanner_AdManager::HideRectBannerAd() {
    HideIfAny(true);
}

void RectBanner_AdManager::DestroyRectBannerAd() {
    DestroyAndRotate();
}

}  // namespace velmora
