/*
 * Builds the ads manager's object tree and copies the loaded settings into its components. The
 * root carries All_AdsManager, and each ad format gets a child object with its own manager, filled
 * with that format's units and RAM_CHECK. All_AdsManager::Instance decides whether anything is
 * built at all.
 */
#include "content/ads/ads_objects.h"

#include "ads/ad_settings.h"
#include "ads/adaptive_banner_ad_manager.h"
#include "ads/all_ads_manager.h"
#include "ads/app_open_ad_manager.h"
#include "ads/banner_ad_manager.h"
#include "ads/interstitial_ad_manager.h"
#include "ads/rect_banner_ad_manager.h"
#include "ads/rewarded_ad_manager.h"
#include "ads/rewarded_interstitial_ad_manager.h"
#include "platform/core/runtime.h"

namespace velmora::content {

GameObject* EnsureAdsManager(Runtime& runtime, const AdSettings& settings) {
    // With a live manager the call changes nothing: `settings` is ignored, so different values
    // passed later have no effect.
    if (All_AdsManager::Instance)
        return &All_AdsManager::Instance->gameObject();
    // Opened before the first object is created and closed on return, so every component is added
    // and has its fields filled while the scope is still open.
    Runtime::BuildScope scope(runtime);
    GameObject& root = *runtime.CreateObject(kAdsManagerObject);
    auto& manager = root.AddComponent<All_AdsManager>();
    manager.Init_RAM = settings.Init_RAM;

    auto& interstitial = runtime.CreateObject("Interstitial_AdManager", &root.transform())
                             ->AddComponent<Interstitial_AdManager>();
    interstitial.interstitialAdUnitIDs = settings.interstitial.units;
    // The only format with a floor unit. The loader makes it an empty string when the interstitial
    // section names none.
    interstitial.IntersetialFloringId = settings.interstitialFloorUnit;
    interstitial.RAM_CHECK = settings.interstitial.RAM_CHECK;

    auto& rewarded =
        runtime.CreateObject("Rewarded_AdManager", &root.transform())->AddComponent<Rewarded_AdManager>();
    rewarded.rewardedAdUnitIDs = settings.rewarded.units;
    rewarded.RAM_CHECK = settings.rewarded.RAM_CHECK;

    auto& rewardedInterstitial = runtime.CreateObject("RewardedInterstitial_AdManager", &root.transform())
                                     ->AddComponent<RewardedInterstitial_AdManager>();
    // Despite the field's name, these are the rewarded interstitial units, not the ones given to
    // Interstitial_AdManager above.
    rewardedInterstitial.interstitialAdUnitIDs = settings.rewardedInterstitial.units;
    rewardedInterstitial.RAM_CHECK = settings.rewardedInterstitial.RAM_CHECK;

    auto& appOpen =
        runtime.CreateObject("AppOpen_AdManager", &root.transform())->AddComponent<AppOpen_AdManager>();
    appOpen.appOpenAdUnitIDs = settings.appOpen.units;
    appOpen.RAM_CHECK = settings.appOpen.RAM_CHECK;

    auto& banner =
        runtime.CreateObject("Banner_AdManager", &root.transform())->AddComponent<Banner_AdManager>();
    banner.bannerAdUnitIDs = settings.banner.units;
    banner.RAM_CHECK = settings.banner.RAM_CHECK;
    // The three banner formats each take a position of their own, so moving one leaves the others
    // where they are.
    banner.bannerAdPosition = settings.bannerPosition;

    auto& adaptive = runtime.CreateObject("AdaptiveBanner_AdManager", &root.transform())
                         ->AddComponent<AdaptiveBanner_AdManager>();
    adaptive.adaptiveAdUnitIDs = settings.adaptiveBanner.units;
    adaptive.RAM_CHECK = settings.adaptiveBanner.RAM_CHECK;
    adaptive._AdPositionAdaptive = settings.adaptiveBannerPosition;

    auto& rect =
        runtime.CreateObject("RectBanner_AdManager", &root.transform())->AddComponent<RectBanner_AdManager>();
    rect.rectBannerAdUnitIDs = settings.rectBanner.units;
    rect.RAM_CHECK = settings.rectBanner.RAM_CHECK;
    rect.rectBannerAdPosition = settings.rectBannerPosition;
    return &root;
}

}  // namespace velmora::content
