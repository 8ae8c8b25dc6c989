/*
 * Keeps one rewarded ad in the base's slot, reloading it after a close or a failed show.
 * OnLoadSucceeded fills the slot, clears the retry count and registers the event handlers;
 * OnClosed and OnFailedToShow pass their work to ExecuteInUpdate. ShowRewardedAd and GrantReward
 * are separate paths: the first logs what the SDK pays, the second runs a stored callback.
 */
#include "ads/rewarded_ad_manager.h"

#include <sstream>

#include "ads/all_ads_manager.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"

namespace velmora {

Rewarded_AdManager* Rewarded_AdManager::Instance = nullptr;

namespace {

const bool kStaticsRegistered = Statics::OnRuntimeEnd([] { Rewarded_AdManager::Instance = nullptr; });

constexpr FullScreenAdManager::Texts kTexts{
    "Requesting Rewarded ad.",
    "Destroying rewarded ad.",
    true,
    "Loading rewarded ad.",
    "Rewarded ad failed to load an ad with error : ",
    "Unexpected error: Rewarded load event fired with null ad and null error.",
    "Rewarded ad loaded with response : ",
    "Rewarded ad paid {0} {1}.",
    "Rewarded ad recorded an impression.",
    "Rewarded ad was clicked.",
    "Rewarded ad full screen content opened.",
    "Rewarded ad full screen content closed.",
    "Rewarded ad failed to open full screen content with error : ",
    "Rewarded ad is not ready yet.",
};

}  // namespace

Rewarded_AdManager::Rewarded_AdManager() : FullScreenAdManager(ads_sdk::AdFormat::Rewarded, kTexts) {}

void Rewarded_AdManager::Start() {
    // The first manager to start keeps Instance; a later one destroys its own game object and
    // leaves the pointer alone.
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        Destroy(&gameObject());
    UseTestUnitsIfAsked(rewardedAdUnitIDs);
}

void Rewarded_AdManager::RequestAndLoadRewardedAd() {
    // No method here moves _RewardedCount, so repeated requests use the same entry, which must
    // exist.
    RequestAndLoad(rewardedAdUnitIDs[static_cast<size_t>(_RewardedCount)]);
}

void Rewarded_AdManager::OnLoadSucceeded(const Ad& ad) {
    rewardedAd = ad;
    isRewardedAdLoaded = true;
    All_AdsManager::_AdShownCheckForAppOpen = false;
    rewardedRetryAttempt = 0;
    RegisterEventHandlers(ad);
}

void Rewarded_AdManager::OnShownMoment() {
    // OnClosed leaves this flag set; the next successful load or a failed show clears it.
    All_AdsManager::_AdShownCheckForAppOpen = true;
}

void Rewarded_AdManager::OnClosed() {
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        RequestAndLoadRewardedAd();
        Write(texts_.closed);
    });
}

void Rewarded_AdManager::OnFailedToShow(const ads_sdk::AdError& error) {
    // The error is captured by value because the reference may be gone when the queued work runs.
    // The token is tested before any member is touched, since the manager may have been destroyed
    // in between.
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, error, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        isRewardedAdLoaded = false;
        All_AdsManager::_AdShownCheckForAppOpen = false;
        rewardedRetryAttempt += 1;
        ScheduleRetry("RequestAndLoadRewardedAd", rewardedRetryAttempt,
                      [this] { RequestAndLoadRewardedAd(); });
        Write(texts_.failedToShow + error.ToString());
    });
}

void Rewarded_AdManager::ShowRewardedAd() {
    // The null test must come before CanShowAd. Being offline also ends in the "not ready"
    // message.
    if (Online() && rewardedAd && rewardedAd->CanShowAd()) {
        rewardedAd->Show([this](const ads_sdk::Reward& reward) {
            std::ostringstream amount;
            amount << reward.amount;
            Write("Rewarded ad granted a reward: " + amount.str() + " " + reward.type);
        });
    } else {
        Write(texts_.notReady);
    }
}

void Rewarded_AdManager::GrantReward() {
    // The exchange empties the member before the call, so one callback runs at most once, and a
    // callback that stores a new one does not have it wiped afterwards.
    if (auto callback = std::exchange(_RewardedCallback, nullptr))
        callback();
    // Logged even when no callback was set.
    Write("RewardedAd Reward received");
}

}  // namespace velmora
