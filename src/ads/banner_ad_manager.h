#pragma once
// The standard banner: an anchored adaptive strip across the whole width.
// Showing it sets the ads manager's _AppOpenBannerControl and hiding it clears
// it, so that an app-open ad hides it and brings it back.

#include "ads/banner_ad_manager_base.h"

namespace velmora {

class Banner_AdManager : public BannerAdManagerBase {
  public:
    static Banner_AdManager* Instance;
    // Set by every successful load; the privacy gate consumes it.
    static bool isSplashBannerAdLoaded;

    Banner_AdManager();

    View& bannerView = view_;
    bool& isBannerAdLoaded = loaded_;
    std::vector<std::string> bannerAdUnitIDs;
    int _bannerCount = 0;
    ads_sdk::AdPosition bannerAdPosition = ads_sdk::AdPosition::Bottom;
    int bannerRetryAttempt = 0;

    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void CreateBannerView();
    void ListenToAdEvents();
    void LogResponseInfo();

  protected:
    void Start() override;
    ads_sdk::AdSize Size() const override;
    void OnLoaded() override;
    void RequestAgain() override { RequestBannerAd(); }
};

}  // namespace velmora
