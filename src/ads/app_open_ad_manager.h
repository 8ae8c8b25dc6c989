#pragma once
// The app-open ad: shown when the app returns to the foreground, units used in
// rotation, stale four hours after it loaded. It hides the standard banner
// while it is on screen.

#include <chrono>
#include <string>
#include <vector>

#include "ads/full_screen_ad_manager.h"
#include "platform/device/wall_clock.h"

namespace velmora {

class AppOpen_AdManager : public FullScreenAdManager {
  public:
    static AppOpen_AdManager* Instance;
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    AppOpen_AdManager();

    Ad& appOpenAd = slot_;
    bool isAppOpenAdLoaded = false;
    std::vector<std::string> appOpenAdUnitIDs;
    int _appOpenCount = 0;
    int appOpenRetryAttempt = 0;
    // After this the loaded ad is stale.
    WallClock::TimePoint appOpenExpireTime{};

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();

  protected:
    void Start() override;
    void OnLoadSucceeded(const Ad& ad) override;
    void OnShownMoment() override {}
    void OnClosed() override;
    void OnFailedToShow(const ads_sdk::AdError& error) override;
};

}  // namespace velmora
