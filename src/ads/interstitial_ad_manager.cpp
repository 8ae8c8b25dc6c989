/*
 * Keeps one interstitial in the base's slot and moves it through load, show, close and reload. A
 * request takes the unit at _interstitialCount; success fills the slot, and the close and
 * failed-show hooks hand the next request to ExecuteInUpdate. The hooks share
 * All_AdsManager::_AdShownCheckForAppOpen, raised when an ad is shown and lowered by a load or a
 * failed show. The unit list must be filled before the first request.
 */
#include "ads/interstitial_ad_manager.h"

#include "ads/all_ads_manager.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ads_sdk/test_units.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"

namespace velmora {

Interstitial_AdManager* Interstitial_AdManager::Instance = nullptr;
bool Interstitial_AdManager::isSplashInterstitialAdLoaded = false;
bool Interstitial_AdManager::SplashIntersetialIsDone = false;

namespace {

// Statics outlive a runtime, so without this reset a second runtime in the same process would
// start with a stale pointer and old flags.
const bool kStaticsRegistered = Statics::OnRuntimeEnd([] {
    Interstitial_AdManager::Instance = nullptr;
    Interstitial_AdManager::isSplashInterstitialAdLoaded = false;
    Interstitial_AdManager::SplashIntersetialIsDone = false;
});

// The entries are matched by position with FullScreenAdManager::Texts; two swapped strings still
// compile and log the wrong message.
constexpr FullScreenAdManager::Texts kTexts{
    "Requesting Interstitial ad.",
    "Destroying interstitial ad.",
    false,
    "Loading interstitial ad.",
    "Interstitial ad failed to load an ad with error : ",
    "Unexpected error: Interstitial load event fired with null ad and null error.",
    "Interstitial ad loaded with response : ",
    "Interstitial ad paid {0} {1}.",
    "Interstitial ad recorded an impression.",
    "Interstitial ad was clicked.",
    "Interstitial ad full screen content opened.",
    "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ",
    "Interstitial ad is not ready yet.",
};

}  // namespace

Interstitial_AdManager::Interstitial_AdManager()
    : FullScreenAdManager(ads_sdk::AdFormat::Interstitial, kTexts) {}

void Interstitial_AdManager::Start() {
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        Destroy(&gameObject());
    UseTestUnitsIfAsked(interstitialAdUnitIDs);
    // Needs All_AdsManager::Instance to be set by now; otherwise the id keeps the value it had.
    if (All_AdsManager::Instance && All_AdsManager::Instance->isTestAds)
        IntersetialFloringId = ads_sdk::TestUnitFor(format_);
    SplashIntersetialIsDone = false;
}

void Interstitial_AdManager::RequestAndLoadInterstitialAd() {
    // The index is not bounds-checked, so the list must hold an entry at _interstitialCount.
    RequestAndLoad(interstitialAdUnitIDs[static_cast<size_t>(_interstitialCount)]);
}

void Interstitial_AdManager::OnLoadSucceeded(const Ad& ad) {
    // interstitialAd is a reference to the base's slot_, so this assignment fills the slot itself.
    interstitialAd = ad;
    isInterstitialAdLoaded = true;
    isSplashInterstitialAdLoaded = true;
    All_AdsManager::_AdShownCheckForAppOpen = false;
    interstitialRetryAttempt = 0;
    RegisterEventHandlers(ad);
}

void Interstitial_AdManager::OnShownMoment() {
    All_AdsManager::_AdShownCheckForAppOpen = true;
}

void Interstitial_AdManager::OnClosed() {
    // Advances before the reload is queued, so the request below uses the new unit. With three
    // units the index runs 0, 1, 2, then 3 reaches the size and becomes 1.
    _interstitialCount += 1;
    // The rotation wraps to the second entry; a list of one stays on its only entry.
    if (_interstitialCount >= static_cast<int>(interstitialAdUnitIDs.size()))
        _interstitialCount = interstitialAdUnitIDs.size() > 1 ? 1 : 0;
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        RequestAndLoadInterstitialAd();
        Write(texts_.closed);
    });
}

void Interstitial_AdManager::OnFailedToShow(const ads_sdk::AdError& error) {
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, error, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        isInterstitialAdLoaded = false;
        All_AdsManager::_AdShownCheckForAppOpen = false;
        // Counted before scheduling, so the first failure passes 1 and a second without a load
        // between passes 2.
        interstitialRetryAttempt += 1;
        ScheduleRetry("RequestAndLoadInterstitialAd", interstitialRetryAttempt,
                      [this] { RequestAndLoadInterstitialAd(); });
        Write(texts_.failedToShow + error.ToString());
    });
}

void Interstitial_AdManager::ShowInterstitialAd() {
    // Offline, this returns without the "not ready" message.
    if (!Online())
        return;
    if (interstitialAd && interstitialAd->CanShowAd())
        interstitialAd->Show();
    else
        Write(texts_.notReady);
}

void Interstitial_AdManager::ShowIntersetialAdForPopup() {
    if (SplashIntersetialIsDone)
        RequestAndLoadInterstitialAd();
    else
        ShowInterstitialAd();
}

void Interstitial_AdManager::DestroyInterstitialAd() {
    if (interstitialAd)
        interstitialAd->Destroy();
}

}  // namespace velmora
