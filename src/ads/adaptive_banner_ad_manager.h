#pragma once
// The adaptive banner: a second strip of the standard banner's size at its
// own position. It leaves _AppOpenBannerControl alone.

#include "ads/banner_ad_manager_base.h"

namespace velmora {

class AdaptiveBanner_AdManager : public BannerAdManagerBase {
  public:
    static AdaptiveBanner_AdManager* Instance;
    // Set by every successful load; the privacy gate consumes it.
    static bool isAdaptiveBannerAdLoaded_onMainMenu;

    AdaptiveBanner_AdManager();

    View& bannerViewAdaptive = view_;
    bool& isAdaptiveBannerAdLoaded = loaded_;
    std::vector<std::string> adaptiveAdUnitIDs;
    int _AdaptiveBannerCount = 0;
    ads_sdk::AdPosition _AdPositionAdaptive = ads_sdk::AdPosition::Top;
    int adaptiveBannerRetryAttempt = 0;

    void RequestAdaptiveBannerAd();
    void ShowAdaptiveBannerAd();
    void HideAdaptiveBannerAd();
    void DestroyAdaptiveBannerAd();
    void CreateBannerView();
    void ListenToAdEvents();

  protected:
    void Start() override;
    ads_sdk::AdSize Size() const override;
    void OnLoaded() override;
    void RequestAgain() override { RequestAdaptiveBannerAd(); }
};

}  // namespace velmora
