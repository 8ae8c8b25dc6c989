#pragma once
// The rewarded interstitial: one loaded ad, always from the same unit,
// reloaded after each close, retried after a failed show. The ads manager
// falls back to it when no rewarded video can show.

#include <string>
#include <vector>

#include "ads/full_screen_ad_manager.h"

namespace velmora {

class RewardedInterstitial_AdManager : public FullScreenAdManager {
  public:
    static RewardedInterstitial_AdManager* Instance;

    RewardedInterstitial_AdManager();

    Ad& rewardedInterstitialAd = slot_;
    bool isRewardedInterstitialAdLoaded = false;
    std::vector<std::string> interstitialAdUnitIDs;
    int _Count = 0;
    int RetryAttempt = 0;

    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

  protected:
    void Start() override;
    void OnLoadSucceeded(const Ad& ad) override;
    void OnShownMoment() override;
    void OnClosed() override;
    void OnFailedToShow(const ads_sdk::AdError& error) override;
};

}  // namespace velmora
