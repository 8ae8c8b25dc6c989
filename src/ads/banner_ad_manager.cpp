/*
 * Fills in the shared banner shape for the full-width banner: the public methods pass to the base
 * class, which calls back Size, OnLoaded and RequestAgain. OnLoaded clears the retry count, so the
 * next failure waits 2 seconds again.
 */
#include "ads/banner_ad_manager.h"

#include "ads/ads_log.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"

namespace velmora {

Banner_AdManager* Banner_AdManager::Instance = nullptr;
bool Banner_AdManager::isSplashBannerAdLoaded = false;

namespace {
// Statics outlive the manager, so the end of a run resets them for the next one.
const bool kStaticsRegistered = Statics::OnRuntimeEnd([] {
    Banner_AdManager::Instance = nullptr;
    Banner_AdManager::isSplashBannerAdLoaded = false;
});
}  // namespace

// These members are built after the base class, whose constructor may therefore only bind
// references to them and not read them.
Banner_AdManager::Banner_AdManager()
    : BannerAdManagerBase(bannerAdUnitIDs, _bannerCount, bannerAdPosition, bannerRetryAttempt,
                          "RequestBannerAd") {}

void Banner_AdManager::Start() {
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        Destroy(&gameObject());
    UseTestUnitsIfAsked();
}

ads_sdk::AdSize Banner_AdManager::Size() const {
    return ads_sdk::AdSize::AnchoredAdaptive(ads_sdk::AdSize::FullWidth);
}

void Banner_AdManager::RequestBannerAd() {
    Request();
}

void Banner_AdManager::CreateBannerView() {
    Create();
}

void Banner_AdManager::ListenToAdEvents() {
    Listen();
}

void Banner_AdManager::OnLoaded() {
    isBannerAdLoaded = true;
    isSplashBannerAdLoaded = true;
    bannerRetryAttempt = 0;
    LogLoadedResponse();
}

void Banner_AdManager::ShowBannerAd() {
    ShowIfLoaded(true);
}

void Banner_AdManager::HideBannerAd() {
    HideIfAny(false);
}

void Banner_AdManager::DestroyBannerAd() {
    DestroyAndRotate();
}

void Banner_AdManager::LogResponseInfo() {
    if (bannerView && !bannerView->GetResponseInfo().empty())
        AdsLog::Line(bannerView->GetResponseInfo());
}

}  // namespace velmora
