#pragma once
// The rewarded video: one loaded ad, always from the same unit, reloaded
// after each close, retried after a failed show. Shows that pay out go
// through All_AdsManager::Show_RewardedAds, which uses this manager's slot.

#include <functional>
#include <string>
#include <vector>

#include "ads/full_screen_ad_manager.h"

namespace velmora {

class Rewarded_AdManager : public FullScreenAdManager {
  public:
    static Rewarded_AdManager* Instance;

    Rewarded_AdManager();

    Ad& rewardedAd = slot_;
    bool isRewardedAdLoaded = false;
    std::vector<std::string> rewardedAdUnitIDs;
    int _RewardedCount = 0;
    int rewardedRetryAttempt = 0;
    // Used only by this manager's own GrantReward; nothing sets it.
    std::function<void()> _RewardedCallback;

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void GrantReward();

  protected:
    void Start() override;
    void OnLoadSucceeded(const Ad& ad) override;
    void OnShownMoment() override;
    void OnClosed() override;
    void OnFailedToShow(const ads_sdk::AdError& error) override;
};

}  // namespace velmora
