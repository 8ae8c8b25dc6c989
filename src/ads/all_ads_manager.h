#pragma once
// The one persistent owner of advertising and analytics: it starts the ads SDK
// when the device is online and has the memory for it, loads the formats in
// the menu and reconnect sequences, watches the network, shows rewarded ads
// and interstitials for the screens, shows the app-open ad on the return to
// the foreground, and sends the game's analytics events.
//
// Reward contract: Show_RewardedAds(callback) runs the callback once, on the
// main thread, only when the viewer earned the reward of the ad that call
// showed; nothing tells the caller when no ad could show.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/ad_types.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/core/behaviour.h"
#include "platform/device/device_info.h"

namespace velmora {

class GameObject;

class All_AdsManager : public Behaviour {
  public:
    static All_AdsManager* Instance;
    // No value: start-up not attempted in this run, or the last attempt failed;
    // false: attempted, not confirmed; true: the SDK reported success.
    static std::optional<bool> _isInitialized;
    static bool _AppOpenBannerControl;
    static bool _AdShownCheckForAppOpen;
    static int ShopPanel_Count;
    static bool rectangle_banner;
    static bool banner_adaptive;

    // Texture mipmap levels skipped for a device of `megabytes`; nothing for
    // exactly 2500 MB, which keeps the current setting.
    static std::optional<int> MipmapLimitFor(int megabytes);

    bool isShowLogs = false;
    bool isTestAds = false;
    GameObject* InGame_Debug = nullptr;
    // The SDK starts only on devices with more memory than this, in megabytes.
    int Init_RAM = 0;
    bool isNetworkAvailable = true;
    NetworkReachability previousReachability = NetworkReachability::NotReachable;
    float adRequestCooldown = 5;
    float timeSinceLastAdRequest = 0;
    analytics_sdk::DependencyStatus dependencyStatus = analytics_sdk::DependencyStatus::UnavailableOther;
    std::function<void()> _RewardedCallback;
    bool Init_MainMenuAds = false;

    void Show_RewardedAds(std::function<void()> callback);
    void Show_InterstitialAds();
    void Show_InterstitialAdsfloring();
    void InitAds_onMainMenu();
    void LogEvent(const std::string& name);
    bool CheckNetworkAvailability() const;
    void GrantReward();

    void HandleInitCompleteAction(const std::optional<ads_sdk::InitializationStatus>& status);
    void HandleInitCompleteAction_Reconnect(const std::optional<ads_sdk::InitializationStatus>& status);
    void OnAppStateChanged(ads_sdk::AppState state);
    void AnalyticsInitialization();

    // The app-state subscriptions this manager holds.
    size_t appStateSubscriptions() const { return appStateSubscriptions_.size(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Routine InitAdsSDK();
    Routine ADsInit();
    Routine InitMainMenuADs();
    Routine InitAdsSDK_OnInternet();
    Routine ADsInit_Reconnect();
    void SubscribeAppState();
    // Asks the SDK to start; a throw is logged and the run goes on.
    void InitializeSdk(
        void (All_AdsManager::*completion)(const std::optional<ads_sdk::InitializationStatus>&));

    std::vector<int> appStateSubscriptions_;
};

}  // namespace velmora
