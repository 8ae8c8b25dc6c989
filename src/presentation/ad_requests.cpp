/*
 * Passes requests from the presentation code on to the ad managers and the store screen, keeping a
 * log of them. A request is first recorded and told to the installed handler, then forwarded to
 * its manager if that manager's Instance is set. The log and the handlers share one static State;
 * the loaded flags and the shop counter live in the managers' own statics and are read and written
 * there directly.
 */
#include "presentation/ad_requests.h"

#include <utility>

#include "ads/adaptive_banner_ad_manager.h"
#include "ads/all_ads_manager.h"
#include "ads/banner_ad_manager.h"
#include "ads/interstitial_ad_manager.h"
#include "ads/rect_banner_ad_manager.h"
#include "platform/core/statics.h"
#include "presentation/store_ui_controller.h"

namespace velmora::AdRequests {

namespace {

struct State {
    std::vector<std::string> recorded;
    Handlers handlers;
};

// The state is built on first use, so it is ready even for a call made while other files' statics
// are still being initialised.
State& S() {
    static State state;
    return state;
}

// The counter and the recording belong to a run; an installed layer stays.
const bool kReset = Statics::OnRuntimeEnd([] { S().recorded.clear(); });

void Request(const std::string& name) {
    // Recorded before the handler runs, so a handler that reads Recorded() finds its own request
    // as the last entry.
    S().recorded.push_back(name);
    if (S().handlers.onRequest)
        S().handlers.onRequest(name);
}

// Polled many times a second: not recorded.
bool Take(bool& loaded, const std::string& flag) {
    // `loaded` refers to the manager's own flag, so clearing it here makes the next poll miss. The
    // handler is asked only when that flag is down.
    if (loaded) {
        loaded = false;
        return true;
    }
    return S().handlers.takeLoaded && S().handlers.takeLoaded(flag);
}

}  // namespace

void InitAds_onMainMenu() {
    Request("InitAds_onMainMenu");
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->InitAds_onMainMenu();
}

void Show_InterstitialAds() {
    Request("Show_InterstitialAds");
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_InterstitialAds();
}

void ShowInterstitialAd() {
    Request("ShowInterstitialAd");
    if (Interstitial_AdManager::Instance)
        Interstitial_AdManager::Instance->ShowInterstitialAd();
}

void ShowIntersetialAdForPopup() {
    Request("ShowIntersetialAdForPopup");
    if (Interstitial_AdManager::Instance)
        Interstitial_AdManager::Instance->ShowIntersetialAdForPopup();
}

void Show_RewardedAds(std::function<void()> onReward) {
    Request("Show_RewardedAds");
    // The callback is moved to a single receiver: the manager if there is one, else the handler.
    // With neither, it is dropped without being run.
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_RewardedAds(std::move(onReward));
    else if (S().handlers.showRewarded)
        S().handlers.showRewarded(std::move(onReward));
}

void ShowAdaptiveBanner() {
    Request("ShowAdaptiveBanner");
    if (AdaptiveBanner_AdManager::Instance)
        AdaptiveBanner_AdManager::Instance->ShowAdaptiveBannerAd();
}
void ShowBanner() {
    Request("ShowBanner");
    if (Banner_AdManager::Instance)
        Banner_AdManager::Instance->ShowBannerAd();
}
void HideBanner() {
    Request("HideBanner");
    if (Banner_AdManager::Instance)
        Banner_AdManager::Instance->HideBannerAd();
}
void ShowRectBanner() {
    Request("ShowRectBanner");
    if (RectBanner_AdManager::Instance)
        RectBanner_AdManager::Instance->ShowRectBannerAd();
}
void HideRectBanner() {
    Request("HideRectBanner");
    if (RectBanner_AdManager::Instance)
        RectBanner_AdManager::Instance->HideRectBannerAd();
}

void SetBannerFlags(bool rectangle_banner, bool banner_adaptive) {
    // The values become part of the recorded name: true and false give "SetBannerFlags 10".
    Request(std::string("SetBannerFlags ") + (rectangle_banner ? "1" : "0") + (banner_adaptive ? "1" : "0"));
    All_AdsManager::rectangle_banner = rectangle_banner;
    All_AdsManager::banner_adaptive = banner_adaptive;
}

int ShopPanel_Count() {
    return All_AdsManager::ShopPanel_Count;
}
void SetShopPanel_Count(int count) {
    All_AdsManager::ShopPanel_Count = count;
}

bool TakeSplashBannerLoaded() {
    return Take(Banner_AdManager::isSplashBannerAdLoaded, "isSplashBannerAdLoaded");
}
bool TakeAdaptiveBannerLoaded() {
    return Take(AdaptiveBanner_AdManager::isAdaptiveBannerAdLoaded_onMainMenu,
                "isAdaptiveBannerAdLoaded_onMainMenu");
}
bool TakeRectBannerLoaded() {
    return Take(RectBanner_AdManager::isRectBannerAdLoaded_Splash, "isRectBannerAdLoaded_Splash");
}
bool TakeSplashInterstitialLoaded() {
    return Take(Interstitial_AdManager::isSplashInterstitialAdLoaded, "isSplashInterstitialAdLoaded");
}

void OpenStore() {
    Request("OpenStore");
    StoreUIController::OpenStore();
}
void freeCoins_Shop() {
    Request("freeCoins_Shop");
}

const std::vector<std::string>& Recorded() {
    // This is the live list, not a copy: later requests add to it, and Clear or the end of a run
    // empties it.
    return S().recorded;
}
void Clear() {
    S().recorded.clear();
}

void Install(Handlers handlers) {
    // Replaces the whole set, so an entry left empty in the new one also removes the earlier
    // handler.
    S().handlers = std::move(handlers);
}

}  // namespace velmora::AdRequests
