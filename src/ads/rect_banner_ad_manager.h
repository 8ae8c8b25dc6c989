#pragma once
// The medium-rectangle banner of the panels. Showing it clears the ads
// manager's _AppOpenBannerControl and hiding it sets it: the standard banner
// is the one an app-open ad hides and brings back.

#include "ads/banner_ad_manager_base.h"

namespace velmora {

class RectBanner_AdManager : public BannerAdManagerBase {
  public:
    static RectBanner_AdManager* Instance;
    // Set by every successful load; the privacy gate consumes it.
    static bool isRectBannerAdLoaded_Splash;

    RectBanner_AdManager();

    View& bannerViewRect = view_;
    bool& isRectBannerAdLoaded = loaded_;
    std::vector<std::string> rectBannerAdUnitIDs;
    int _rectBannerCount = 0;
    ads_sdk::AdPosition rectBannerAdPosition = ads_sdk::AdPosition::Bottom;
    int rectangleRetryAttempt = 0;

    void RequestRectBannerAd();
    void ShowRectBannerAd();
    void HideRectBannerAd();
    void DestroyRectBannerAd();
    void CreateBannerView();
    void ListenToAdEvents();

  protected:
    void Start() override;
    ads_sdk::AdSize Size() const override;
    void OnLoaded() override;
    void RequestAgain() override { RequestRectBannerAd(); }
};

}  // namespace velmora
