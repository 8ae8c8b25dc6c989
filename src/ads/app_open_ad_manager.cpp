/*
 * Keeps an app-open ad ready and shows it when asked. RequestAndLoadAppOpenAd sends the current
 * unit through the base class, whose load result arrives in OnLoadSucceeded and whose ad events
 * arrive in OnClosed and OnFailedToShow. Closing moves to the next unit and loads again, while a
 * failed show retries the same unit after a delay. The banner and this ad take turns through
 * All_AdsManager::_AppOpenBannerControl.
 */
#include "ads/app_open_ad_manager.h"

#include "ads/all_ads_manager.h"
#include "ads/banner_ad_manager.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"

namespace velmora {

AppOpen_AdManager* AppOpen_AdManager::Instance = nullptr;

namespace {

const bool kStaticsRegistered = Statics::OnRuntimeEnd([] { AppOpen_AdManager::Instance = nullptr; });

// Values go by position, so their order must match the fields of FullScreenAdManager::Texts.
constexpr FullScreenAdManager::Texts kTexts{
    "Requesting App Open ad.",
    "Destroying app open ad.",
    false,
    "Loading app open ad.",
    "App open ad failed to load an ad with error : ",
    "Unexpected error: App open ad load event fired with  null ad and null error.",
    "App open ad loaded with response : ",
    "App open ad paid {0} {1}.",
    "App open ad recorded an impression.",
    "App open ad was clicked.",
    "App open ad full screen content opened.",
    "App open ad full screen content closed.",
    "App open ad failed to open full screen content with error : ",
    "App open ad is not ready yet.",
};

}  // namespace

AppOpen_AdManager::AppOpen_AdManager() : FullScreenAdManager(ads_sdk::AdFormat::AppOpen, kTexts) {}

void AppOpen_AdManager::Start() {
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        Destroy(&gameObject());
    UseTestUnitsIfAsked(appOpenAdUnitIDs);
}

void AppOpen_AdManager::RequestAndLoadAppOpenAd() {
    RequestAndLoad(appOpenAdUnitIDs[static_cast<size_t>(_appOpenCount)]);
}

void AppOpen_AdManager::OnLoadSucceeded(const Ad& ad) {
    appOpenAd = ad;
    // An ad loaded at 09:00 can show until just before 13:00; ShowAppOpenAd refuses it from then
    // on.
    appOpenExpireTime = WallClock::Now() + APPOPEN_TIMEOUT;
    isAppOpenAdLoaded = true;
    appOpenRetryAttempt = 0;
    RegisterEventHandlers(ad);
}

void AppOpen_AdManager::OnClosed() {
    // The work waits for an update, and the manager may be destroyed by then, hence the token
    // check.
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        Write(texts_.closed);
        _appOpenCount += 1;
        // With three units the index runs 0, 1, 2 and then back to 0.
        if (_appOpenCount >= static_cast<int>(appOpenAdUnitIDs.size()))
            _appOpenCount = 0;
        if (!All_AdsManager::_AppOpenBannerControl && Banner_AdManager::Instance)
            Banner_AdManager::Instance->ShowBannerAd();
        RequestAndLoadAppOpenAd();
    });
}

void AppOpen_AdManager::OnFailedToShow(const ads_sdk::AdError& error) {
    Write(texts_.failedToShow + error.ToString());
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        appOpenRetryAttempt += 1;
        ScheduleRetry("RequestAndLoadAppOpenAd", appOpenRetryAttempt, [this] { RequestAndLoadAppOpenAd(); });
    });
}

void AppOpen_AdManager::ShowAppOpenAd() {
    if (!Online())
        return;
    Write("Showing app open ad.");
    if (appOpenAd && appOpenAd->CanShowAd() && WallClock::Now() < appOpenExpireTime) {
        // Must come before Show: hiding clears the flag, and OnClosed brings the banner back only
        // while it is clear.
        if (All_AdsManager::_AppOpenBannerControl && Banner_AdManager::Instance)
            Banner_AdManager::Instance->HideBannerAd();
        Write("Showing app open ad.");
        appOpenAd->Show();
    } else {
        Write(texts_.notReady);
    }
}

}  // namespace velmora
