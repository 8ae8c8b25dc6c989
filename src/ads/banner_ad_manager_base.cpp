/*
 * Runs a banner view from request to replacement for the managers that derive from it. Request
 * creates the view if needed and loads it hidden, Listen routes its events, and a failed load
 * schedules RequestAgain after a growing delay. ShowIfLoaded depends on loaded_, which the failure
 * handler clears and a derived OnLoaded has to set. DestroyAndRotate drops the view and moves to
 * the next unit.
 */
#include "ads/banner_ad_manager_base.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_log.h"
#include "ads/all_ads_manager.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ads_sdk/test_units.h"
#include "platform/core/game_object.h"
#include "platform/device/device_info.h"

namespace velmora {

// The index and retry count stay the derived manager's fields: when its OnLoaded resets the count,
// the next delay here starts over.
BannerAdManagerBase::BannerAdManagerBase(std::vector<std::string>& unitIDs, int& index,
                                         ads_sdk::AdPosition& position, int& retryAttempt,
                                         const char* retryName)
    : unitIDs_(unitIDs),
      index_(index),
      position_(position),
      retryAttempt_(retryAttempt),
      retryName_(retryName) {}

float BannerAdManagerBase::RetryDelay(int attempts) {
    // The exponent stops at 6: attempt 3 waits 8 seconds, attempt 9 still 2^6 = 64.
    return std::pow(2.0f, static_cast<float>(std::min(6, attempts)));
}

void BannerAdManagerBase::UseTestUnitsIfAsked() {
    if (All_AdsManager::Instance && All_AdsManager::Instance->isTestAds)
        std::fill(unitIDs_.begin(), unitIDs_.end(), ads_sdk::kTestBannerUnit);
}

bool BannerAdManagerBase::Online() {
    return DeviceInfo::reachability() != NetworkReachability::NotReachable;
}

void BannerAdManagerBase::Request() {
    AdsLog::Line("Requesting Banner ad.");
    if (!Online())
        return;
    // With RAM_CHECK at 2000, a 2000 MB device is refused and a 2001 MB one loads.
    if (DeviceInfo::SystemMemoryMB() <= RAM_CHECK)
        return;
    if (unitIDs_.empty())
        return;
    // An existing view is reused, so a retry asks for the same unit again.
    if (!view_)
        Create();
    AdsLog::Line("Loading banner ad.");
    view_->LoadAd(ads_sdk::AdRequest{});
    // Loaded hidden: a screen shows it.
    view_->Hide();
}

void BannerAdManagerBase::Create() {
    AdsLog::Line("Creating banner view.");
    if (view_)
        DestroyAndRotate();
    view_ = std::make_shared<ads_sdk::BannerView>(unitIDs_[static_cast<size_t>(index_)], Size(), position_);
    // Handlers must be in place before Request calls LoadAd, or an early event would be missed.
    Listen();
    AdsLog::Line("Banner view created.");
}

void BannerAdManagerBase::Listen() {
    // The view may hold a queued event past this manager: every handler checks.
    const std::weak_ptr<void> alive = gameObject().aliveToken();
    ads_sdk::BannerView& view = *view_;
    view.OnBannerAdLoaded = [this, alive] {
        if (!alive.expired())
            OnLoaded();
    };
    view.OnBannerAdLoadFailed = [this, alive](const ads_sdk::AdError& error) {
        ads_sdk::AdsSdk::Current().ExecuteInUpdate([this, alive, error] {
            // Checked here and not before queueing, since the manager can be destroyed while this
            // waits.
            if (alive.expired())
                return;
            loaded_ = false;
            retryAttempt_ += 1;
            Invoke(retryName_, RetryDelay(retryAttempt_), [this] { RequestAgain(); });
            AdsLog::Line("Banner view failed to load an ad with error : " + error.ToString());
        });
    };
    view.OnAdPaid = [alive](const ads_sdk::AdValue& value) {
        if (!alive.expired())
            AdsLog::Line(AdsLog::Format("Banner view paid {0} {1}.", std::to_string(value.valueMicros),
                                        value.currencyCode));
    };
    view.OnAdImpressionRecorded = [alive] {
        if (!alive.expired())
            AdsLog::Line("Banner view recorded an impression.");
    };
    view.OnAdClicked = [alive] {
        if (!alive.expired())
            AdsLog::Line("Banner view was clicked.");
    };
    view.OnAdFullScreenContentOpened = [alive] {
        if (!alive.expired())
            AdsLog::Line("Banner view full screen content opened.");
    };
    view.OnAdFullScreenContentClosed = [alive] {
        if (!alive.expired())
            AdsLog::Line("Banner view full screen content closed.");
    };
}

void BannerAdManagerBase::LogLoadedResponse() const {
    AdsLog::Line("Banner view loaded an ad with response : " +
                 (view_ ? view_->GetResponseInfo() : std::string()));
}

void BannerAdManagerBase::ShowIfLoaded(std::optional<bool> control) {
    // This return comes before the flag is touched, so a refused show leaves _AppOpenBannerControl
    // as it was.
    if (!Online() || !view_ || !loaded_)
        return;
    if (control)
        All_AdsManager::_AppOpenBannerControl = *control;
    view_->Show();
}

void BannerAdManagerBase::HideIfAny(std::optional<bool> control) {
    if (!view_)
        return;
    if (control)
        All_AdsManager::_AppOpenBannerControl = *control;
    view_->Hide();
}

void BannerAdManagerBase::DestroyAndRotate() {
    if (!view_)
        return;
    // Offline the view is only hidden: it and its unit stay in use for a later request.
    if (!Online()) {
        view_->Hide();
        return;
    }
    view_->Destroy();
    view_.reset();
    index_ += 1;
    if (index_ >= static_cast<int>(unitIDs_.size()))
        index_ = 0;
}

}  // namespace velmora
