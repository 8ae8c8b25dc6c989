/*
 * Adapts the shared banner base to one full-width anchored adaptive banner. The public calls
 * forward to base steps such as Request, Create and Listen, and the base's view and loaded flag
 * show through under this class's own names. Start claims Instance for the first object and
 * destroys a later one.
 */
#include "ads/adaptive_banner_ad_manager.h"

#include <cmath>

#include "ads/ads_log.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"

namespace velmora {

AdaptiveBanner_AdManager* AdaptiveBanner_AdManager::Instance = nullptr;
bool AdaptiveBanner_AdManager::isAdaptiveBannerAdLoaded_onMainMenu = false;

namespace {
const bool kStaticsRegistered = Statics::OnRuntimeEnd([] {
    // Cleared at the end of a run, so the next run's first object can claim Instance and no
    // earlier load is reported.
    AdaptiveBanner_AdManager::Instance = nullptr;
    AdaptiveBanner_AdManager::isAdaptiveBannerAdLoaded_onMainMenu = false;
});
}  // namespace

AdaptiveBanner_AdManager::AdaptiveBanner_AdManager()
    : BannerAdManagerBase(adaptiveAdUnitIDs, _AdaptiveBannerCount, _AdPositionAdaptive,
                          adaptiveBannerRetryAttempt, "RequestAdaptiveBannerAd") {}

void AdaptiveBanner_AdManager::Start() {
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        Destroy(&gameObject());
    UseTestUnitsIfAsked();
}

ads_sdk::AdSize AdaptiveBanner_AdManager::Size() const {
    return ads_sdk::AdSize::AnchoredAdaptive(ads_sdk::AdSize::FullWidth);
}

void AdaptiveBanner_AdManager::RequestAdaptiveBannerAd() {
    Request();
}

void AdaptiveBanner_AdManager::CreateBannerView() {
    Create();
}

void AdaptiveBanner_AdManager::ListenToAdEvents() {
    Listen();
}

void AdaptiveBanner_AdManager::OnLoaded() {
    // The static flag outlives this object, while the member below is an alias of the base's
    // loaded_.
    isAdaptiveBannerAdLoaded_onMainMenu = true;
    isAdaptiveBannerAdLoaded = true;
    adaptiveBannerRetryAttempt = 0;
    LogLoadedResponse();
    if (bannerViewAdaptive)
        AdsLog::Line("Ad Height: " + std::to_string(std::lround(bannerViewAdaptive->GetHeightInPixels())) +
                     ", width: " + std::to_string(std::lround(bannerViewAdaptive->GetWidthInPixels())));
}

void AdaptiveBanner_AdManager::ShowAdaptiveBannerAd() {
    ShowIfLoaded(std::nullopt);
}

void AdaptiveBanner_AdManager::HideAdaptiveBannerAd() {
    HideIfAny(std::nullopt);
}

void AdaptiveBanner_AdManager::DestroyAdaptiveBannerAd() {
    DestroyAndRotate();
}

}  // namespace velmora
