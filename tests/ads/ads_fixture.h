#pragma once
// The ads manager and its format managers on a fresh runtime, over the
// simulated SDKs, with every ads SDK call and analytics event recorded with the
// time it happened. Development build by default: test units, logs on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/ad_settings.h"
#include "ads/all_ads_manager.h"
#include "ads/app_open_ad_manager.h"
#include "ads/interstitial_ad_manager.h"
#include "ads/rewarded_ad_manager.h"
#include "ads/rewarded_interstitial_ad_manager.h"
#include "content/ads/ads_objects.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ads_sdk/test_units.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/device/app_lifecycle.h"
#include "platform/device/device_info.h"
#include "platform/store/preference_store.h"
#include "support/runtime_fixture.h"

namespace velmora::testing {

struct RecordedCall {
    double time;
    std::string format, event, unit;
};

class AdsFixture : public RuntimeFixture {
  protected:
    AdsFixture() {
        char pattern[] = "/tmp/velmora-ads-XXXXXX";
        dir = mkdtemp(pattern);
        prefs = std::make_unique<PreferenceStore>(dir);
        PreferenceStore::SetCurrent(prefs.get());
        DeviceInfo::SetDevelopmentBuild(true);
        DeviceInfo::SetSystemMemoryOverride(4096);
        settings.Init_RAM = 1024;
        settings.interstitial = {{"i0", "i1", "i2"}, 1024};
        settings.interstitialFloorUnit = "floor";
        settings.rewarded = {{"r0"}, 1024};
        settings.rewardedInterstitial = {{"ri0"}, 1024};
        settings.appOpen = {{"a0", "a1", "a2"}, 1024};
        settings.banner = {{"b0", "b1", "b2"}, 1024};
        settings.adaptiveBanner = {{"ad0", "ad1", "ad2"}, 1024};
        settings.rectBanner = {{"rb0", "rb1", "rb2"}, 1024};
        sdk().AddCallListener([this](const ads_sdk::AdsSdk::Call& c) {
            calls.push_back({runtime->time().unscaledTime(), c.format, c.event, c.unit});
        });
        analytics().SetDataDirectory(dir);
        analytics().AddEventListener([this](const std::string& name) { events.push_back(name); });
    }
    ~AdsFixture() override {
        runtime.reset();
        PreferenceStore::SetCurrent(nullptr);
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    // Makes the ads manager and runs its first frame.
    void Build() {
        content::EnsureAdsManager(*runtime, settings);
        Frames(1);
    }
    // Builds with the SDK started and the interstitial loaded, the menu
    // sequence run (rewarded, rewarded interstitial, app-open loaded).
    void BuildLoaded() {
        Build();
        Manager().InitAds_onMainMenu();
        Advance(2.0);
    }

    ads_sdk::AdsSdk& sdk() { return runtime->Get<ads_sdk::AdsSdk>(); }
    analytics_sdk::AnalyticsSdk& analytics() { return runtime->Get<analytics_sdk::AnalyticsSdk>(); }
    static All_AdsManager& Manager() { return *All_AdsManager::Instance; }
    static Interstitial_AdManager& Interstitial() { return *Interstitial_AdManager::Instance; }
    static Rewarded_AdManager& Rewarded() { return *Rewarded_AdManager::Instance; }
    static RewardedInterstitial_AdManager& RewardedInterstitial() {
        return *RewardedInterstitial_AdManager::Instance;
    }
    static AppOpen_AdManager& AppOpen() { return *AppOpen_AdManager::Instance; }

    // The recorded calls of one event ("load", "show", ...), optionally of one format.
    std::vector<RecordedCall> Calls(const std::string& event, const std::string& format = "") const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : calls)
            if (c.event == event && (format.empty() || c.format == format))
                out.push_back(c);
        return out;
    }
    std::vector<std::string> Units(const std::string& event, const std::string& format) const {
        std::vector<std::string> out;
        for (const RecordedCall& c : Calls(event, format))
            out.push_back(c.unit);
        return out;
    }
    std::string OnScreen() {
        const ads_sdk::FullScreenAd* ad = sdk().adOnScreen();
        return ad ? std::string(ads_sdk::AdFormatName(ad->format())) : "None";
    }
    static void SetOnline(bool online) {
        DeviceInfo::SetReachability(online ? NetworkReachability::ViaLocalArea
                                           : NetworkReachability::NotReachable);
    }
    // The viewer's part, then a frame so that the events queued for the main thread run.
    void Watch() {
        sdk().ViewerWatch();
        Frames(1);
    }
    void CloseEarly() {
        sdk().ViewerClose();
        Frames(1);
    }

    std::filesystem::path dir;
    std::unique_ptr<PreferenceStore> prefs;
    AdSettings settings;
    std::vector<RecordedCall> calls;
    std::vector<std::string> events;
};

}  // namespace velmora::testing
