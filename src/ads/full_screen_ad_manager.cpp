/*
 * Loads a full-screen ad into a slot and routes its events to the derived manager. RequestAndLoad
 * empties the slot and starts the load, then HandleLoad passes a good ad to OnLoadSucceeded, which
 * must store it and call RegisterEventHandlers. The callbacks hold a weak token of the game
 * object, so those arriving after its destruction do nothing.
 */
#include "ads/full_screen_ad_manager.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_log.h"
#include "ads/all_ads_manager.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ads_sdk/test_units.h"
#include "platform/core/game_object.h"
#include "platform/device/device_info.h"

namespace velmora {

FullScreenAdManager::FullScreenAdManager(ads_sdk::AdFormat format, Texts texts)
    : format_(format), texts_(texts) {}

float FullScreenAdManager::RetryDelay(int attempts) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempts)));
}

void FullScreenAdManager::UseTestUnitsIfAsked(std::vector<std::string>& unitIDs) {
    // The list keeps its length, so an index into it stays valid.
    if (All_AdsManager::Instance && All_AdsManager::Instance->isTestAds)
        std::fill(unitIDs.begin(), unitIDs.end(), ads_sdk::TestUnitFor(format_));
}

void FullScreenAdManager::RequestAndLoad(const std::string& unit) {
    Write(texts_.requesting);
    if (!Online())
        return;
    if (DeviceInfo::SystemMemoryMB() <= RAM_CHECK)
        return;
    // The old ad goes only once the checks above have passed; a refused request keeps it.
    if (slot_)
        DestroyAd();
    Write(texts_.loading);
    const std::weak_ptr<void> alive = gameObject().aliveToken();
    auto onLoaded = [this, alive](Ad ad, std::optional<ads_sdk::AdError> error) {
        if (!alive.expired())
            HandleLoad(ad, error);
    };
    // App-open ads have their own load call, which also takes a screen orientation.
    if (format_ == ads_sdk::AdFormat::AppOpen)
        ads_sdk::AdsSdk::Current().LoadAppOpen(unit, ads_sdk::ScreenOrientation::Portrait,
                                               ads_sdk::AdRequest{}, onLoaded);
    else
        ads_sdk::AdsSdk::Current().Load(format_, unit, ads_sdk::AdRequest{}, onLoaded);
}

void FullScreenAdManager::DestroyAd() {
    if (!slot_)
        return;
    if (texts_.destroyingAlways)
        AdsLog::Always(texts_.destroying);
    else
        Write(texts_.destroying);
    slot_->Destroy();
    slot_.reset();
}

void FullScreenAdManager::HandleLoad(const Ad& ad, const std::optional<ads_sdk::AdError>& error) {
    // The error is tested first, so a load that reports one never reaches OnLoadSucceeded, even
    // with an ad.
    if (error) {
        Write(texts_.loadError + error->ToString());
        return;
    }
    if (!ad) {
        Write(texts_.nullAdNullError);
        return;
    }
    Write(texts_.loaded + ad->GetResponseInfo());
    OnLoadSucceeded(ad);
}

void FullScreenAdManager::RegisterEventHandlers(const Ad& ad) {
    // The handlers belong to the ad, which the SDK may keep past this manager.
    const std::weak_ptr<void> alive = gameObject().aliveToken();
    auto live = [alive] { return !alive.expired(); };
    ad->OnAdPaid = [this, live](const ads_sdk::AdValue& value) {
        // The amount is logged in micros: 1.5 currency units appear as 1500000.
        if (live())
            Write(AdsLog::Format(texts_.paid, std::to_string(value.valueMicros), value.currencyCode));
    };
    ad->OnAdImpressionRecorded = [this, live] {
        if (!live())
            return;
        // One ad can report opened, impression and click, so OnShownMoment must tolerate running
        // more than once per ad.
        OnShownMoment();
        Write(texts_.impression);
    };
    ad->OnAdClicked = [this, live] {
        if (!live())
            return;
        OnShownMoment();
        Write(texts_.clicked);
    };
    ad->OnAdFullScreenContentOpened = [this, live] {
        if (!live())
            return;
        OnShownMoment();
        Write(texts_.opened);
    };
    // The closed and failure lines are left to the overrides, which may queue their work for a
    // later update.
    ad->OnAdFullScreenContentClosed = [this, live] {
        if (live())
            OnClosed();
    };
    ad->OnAdFullScreenContentFailed = [this, live](const ads_sdk::AdError& e) {
        if (live())
            OnFailedToShow(e);
    };
}

void FullScreenAdManager::ScheduleRetry(const std::string& name, int attempts,
                                        std::function<void()> request) {
    // The count must already include the current failure: 1 waits 2 seconds, 0 would wait only 1.
    Invoke(name, RetryDelay(attempts), std::move(request));
}

bool FullScreenAdManager::Online() {
    return DeviceInfo::reachability() != NetworkReachability::NotReachable;
}

void FullScreenAdManager::Write(const char* text) const {
    AdsLog::Line(text);
}

void FullScreenAdManager::Write(const std::string& text) const {
    AdsLog::Line(text);
}

}  // namespace velmora
