#pragma once
// The interstitial: one loaded ad, units used in rotation (the first entry
// once, then the second to the last over and over), reloaded after each close,
// retried after a failed show.

#include <string>
#include <vector>

#include "ads/full_screen_ad_manager.h"

namespace velmora {

class Interstitial_AdManager : public FullScreenAdManager {
  public:
    static Interstitial_AdManager* Instance;
    // Set by every successful load; the privacy gate consumes it.
    static bool isSplashInterstitialAdLoaded;
    static bool SplashIntersetialIsDone;

    Interstitial_AdManager();

    Ad& interstitialAd = slot_;
    // Floor slot; nothing in the game fills it.
    Ad interstitialAdFloring;
    bool isInterstitialAdLoaded = false;
    std::vector<std::string> interstitialAdUnitIDs;
    std::string IntersetialFloringId;
    int _interstitialCount = 0;
    int interstitialRetryAttempt = 0;

    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void ShowIntersetialAdForPopup();
    void DestroyInterstitialAd();

  protected:
    void Start() override;
    void OnLoadSucceeded(const Ad& ad) override;
    void OnShownMoment() override;
    void OnClosed() override;
    void OnFailedToShow(const ads_sdk::AdError& error) override;
};

}  // namespace velmora
