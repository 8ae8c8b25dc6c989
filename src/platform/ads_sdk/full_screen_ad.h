#pragma once
// One loaded full-screen ad: interstitial, rewarded, rewarded interstitial or
// app-open. It shows once; then it can no longer show and its owner loads
// another. Its events are raised on the main thread once the SDK is asked to
// (AdsSdk::SetRaiseAdEventsOnMainThread), otherwise where the SDK produces them.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sdk/ad_types.h"

namespace velmora::ads_sdk {

class AdsSdk;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    FullScreenAd(AdsSdk& sdk, AdFormat format, std::string unit, Reward reward);
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unit() const { return unit_; }
    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    // Interstitial and app-open ads.
    void Show();
    // Rewarded kinds: `onReward` runs when the viewer has earned the reward.
    void Show(std::function<void(const Reward&)> onReward);
    void Destroy();
    bool destroyed() const { return destroyed_; }
    // The ad's response information as text.
    std::string GetResponseInfo() const;

    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;

  private:
    friend class AdsSdk;

    AdsSdk& sdk_;
    AdFormat format_;
    std::string unit_;
    Reward reward_;
    std::function<void(const Reward&)> onReward_;
    bool shown_ = false;
    bool destroyed_ = false;
    bool rewardEarned_ = false;
};

}  // namespace velmora::ads_sdk
