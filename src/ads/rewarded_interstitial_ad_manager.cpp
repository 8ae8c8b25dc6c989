/*
 * Runs the load, show and reload cycle for the rewarded interstitial on top of
 * FullScreenAdManager. A load stores the ad in the shared slot and resets the retry count. After a
 * close the next request goes out through ExecuteInUpdate; after a failed show it goes through
 * ScheduleRetry with the raised count. _AdShownCheckForAppOpen is the state it shares with the
 * other full-screen managers.
 */
#include "ads/rewarded_interstitial_ad_manager.h"

#include <sstream>

#include "ads/all_ads_manager.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"

namespace velmora {

RewardedInterstitial_AdManager* RewardedInterstitial_AdManager::Instance = nullptr;

namespace {

// The constant exists for its initialiser, which registers the reset before main code uses the
// class.
const bool kStaticsRegistered =
    Statics::OnRuntimeEnd([] { RewardedInterstitial_AdManager::Instance = nullptr; });

// Has static storage, so it is still there for as long as a manager reads its texts.
constexpr FullScreenAdManager::Texts kTexts{
    "Requesting Rewarded Interstitial ad.",
    "Destroying rewarded interstitial ad.",
    false,
    "Loading rewarded interstitial ad.",
    "Rewarded interstitial ad failed to load an ad with error : ",
    "Unexpected error: Rewarded interstitial load event fired with null ad and null error.",
    "Rewarded interstitial ad loaded with response : ",
    "Rewarded interstitial ad paid {0} {1}.",
    "Rewarded interstitial ad recorded an impression.",
    "Rewarded interstitial ad was clicked.",
    "Rewarded interstitial ad full screen content opened.",
    "Rewarded interstitial ad full screen content closed.",
    "Rewarded interstitial ad failed to open full screen content with error : ",
    "Rewarded Interstitial ad is not ready yet.",
};

}  // namespace

RewardedInterstitial_AdManager::RewardedInterstitial_AdManager()
    : FullScreenAdManager(ads_sdk::AdFormat::RewardedInterstitial, kTexts) {}

void RewardedInterstitial_AdManager::Start() {
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        Destroy(&gameObject());
    UseTestUnitsIfAsked(interstitialAdUnitIDs);
}

void RewardedInterstitial_AdManager::RequestAndLoadRewardedInterstitialAd() {
    // _Count starts at 0 and is not changed in this class, so the list needs at least one entry
    // before a request.
    RequestAndLoad(interstitialAdUnitIDs[static_cast<size_t>(_Count)]);
}

void RewardedInterstitial_AdManager::OnLoadSucceeded(const Ad& ad) {
    // Fills slot_ through the reference member, which is what ShowRewardedInterstitialAd later
    // tests.
    rewardedInterstitialAd = ad;
    RegisterEventHandlers(ad);
    All_AdsManager::_AdShownCheckForAppOpen = false;
    // A load ends the run of failures: after counts of 1 and 2, the next failed show starts at 1
    // again.
    RetryAttempt = 0;
    isRewardedInterstitialAdLoaded = true;
}

void RewardedInterstitial_AdManager::OnShownMoment() {
    All_AdsManager::_AdShownCheckForAppOpen = true;
}

void RewardedInterstitial_AdManager::OnClosed() {
    // The lambda holds a raw this, so the token tells it whether the object still exists when the
    // update comes.
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        RequestAndLoadRewardedInterstitialAd();
        Write(texts_.closed);
    });
}

void RewardedInterstitial_AdManager::OnFailedToShow(const ads_sdk::AdError& error) {
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, error, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        // The flag drops here and returns to true only in OnLoadSucceeded; showing is decided by
        // the slot and CanShowAd, not by this flag.
        isRewardedInterstitialAdLoaded = false;
        All_AdsManager::_AdShownCheckForAppOpen = false;
        RetryAttempt += 1;
        ScheduleRetry("RequestAndLoadRewardedInterstitialAd", RetryAttempt,
                      [this] { RequestAndLoadRewardedInterstitialAd(); });
        Write(texts_.failedToShow + error.ToString());
    });
}

void RewardedInterstitial_AdManager::ShowRewardedInterstitialAd() {
    if (Online() && rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd()) {
        // The reward callback only writes a log line, with the amount and without the type.
        rewardedInterstitialAd->Show([this](const ads_sdk::Reward& reward) {
            std::ostringstream amount;
            amount << reward.amount;
            Write("Rewarded Interstitial ad Rewarded : " + amount.str());
        });
    } else {
        Write(texts_.notReady);
    }
}

}  // namespace velmora
