/*
 * Brings up the ads SDK, staggers the load requests of the ad formats, and routes show requests,
 * app state changes and analytics. Awake sets up the device and claims Instance, then Start
 * launches the first initialization, whose completion requests the interstitial and starts
 * analytics. The menu sequence requests the other formats and shows the two strip banners. Update
 * watches reachability and, when the network returns, initializes again and requests only what is
 * not loaded. SDK callbacks may arrive after this object is gone, so they carry its alive token
 * and check it before touching the manager.
 */
#include "ads/all_ads_manager.h"

#include <memory>
#include <sstream>

#include "ads/adaptive_banner_ad_manager.h"
#include "ads/ads_log.h"
#include "ads/app_open_ad_manager.h"
#include "ads/banner_ad_manager.h"
#include "ads/interstitial_ad_manager.h"
#include "ads/rect_banner_ad_manager.h"
#include "ads/rewarded_ad_manager.h"
#include "ads/rewarded_interstitial_ad_manager.h"
#include "level/stored_keys.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/render/quality_settings.h"
#include "platform/store/preference_store.h"
#include "platform/ui/event_system.h"

namespace velmora {

All_AdsManager* All_AdsManager::Instance = nullptr;
// Three states: empty before the first Start or after a failed first initialization, false once
// Start has run, true after the SDK reports success.
std::optional<bool> All_AdsManager::_isInitialized;
bool All_AdsManager::_AppOpenBannerControl = false;
// While true, a return to the foreground does not show the app open ad; see OnAppStateChanged.
bool All_AdsManager::_AdShownCheckForAppOpen = false;
int All_AdsManager::ShopPanel_Count = 0;
bool All_AdsManager::rectangle_banner = false;
bool All_AdsManager::banner_adaptive = false;

namespace {

// The manager outlives scenes: its statics end with the run.
const bool kStaticsRegistered = Statics::OnRuntimeEnd([] {
    All_AdsManager::Instance = nullptr;
    All_AdsManager::_isInitialized.reset();
    All_AdsManager::_AppOpenBannerControl = false;
    All_AdsManager::_AdShownCheckForAppOpen = false;
    All_AdsManager::ShopPanel_Count = 0;
    All_AdsManager::rectangle_banner = false;
    All_AdsManager::banner_adaptive = false;
});

constexpr float kSequenceStep = 0.2f;
constexpr float kMenuStep = 0.1f;
constexpr float kReconnectDelay = 0.1f;

// Stream formatting drops trailing zeros, so 10.0 becomes "10", where std::to_string would give
// "10.000000".
std::string Amount(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

}  // namespace

// Less memory gives a higher limit, and a higher limit skips more of the largest mipmap levels:
// 1199 MB gives 3, 1200 and 2499 give 2, 4000 gives 1. With no value, Start leaves the current
// limit as it is.
std::optional<int> All_AdsManager::MipmapLimitFor(int megabytes) {
    if (megabytes < 1200)
        return 3;
    if (megabytes <= 2499)
        return 2;
    if (megabytes > 2500)
        return 1;
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Creation and start.

void All_AdsManager::Awake() {
    rectangle_banner = false;
    banner_adaptive = false;
    gameObject().runtime().Get<EventSystem>().multiTouchEnabled = false;
    DeviceInfo::SetSleepTimeout(DeviceInfo::kNeverSleep);
    PreferenceStore::Current().SetInt(StoredKeys::kShieldActivated, 0);
    const bool development = DeviceInfo::isDevelopmentBuild();
    isShowLogs = development;
    isTestAds = development;
    if (InGame_Debug)
        InGame_Debug->SetActive(development);
    Log::SetEnabled(development);
    // The first manager keeps Instance; a later one destroys its own game object, and OnDestroy
    // then leaves Instance alone because it points elsewhere.
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        Destroy(&gameObject());
    gameObject().DontDestroyOnLoad();
    isNetworkAvailable = CheckNetworkAvailability();
    // Taken as the baseline here, so the first Update reacts only to a real change and not to the
    // state the game started in.
    previousReachability = DeviceInfo::reachability();
}

void All_AdsManager::Start() {
    const int memory = DeviceInfo::SystemMemoryMB();
    if (std::optional<int> limit = MipmapLimitFor(memory))
        QualitySettings::SetGlobalTextureMipmapLimit(*limit);
    QualitySettings::SetPixelLightCount(0);
    ads_sdk::AdsSdk::Current().SetRaiseAdEventsOnMainThread(true);
    // Any value means an earlier Start has already run in this session, so a manager created later
    // does not initialize the SDK a second time.
    if (_isInitialized.has_value())
        return;
    _isInitialized = false;
    // The comparison is strict: a device with exactly Init_RAM megabytes does not start the SDK.
    // Update applies the same test.
    if (CheckNetworkAvailability() && memory > Init_RAM)
        StartRoutine(InitAdsSDK());
}

// Shared by the first start and the reconnect, which differ only in the completion member they
// pass.
void All_AdsManager::InitializeSdk(
    void (All_AdsManager::*completion)(const std::optional<ads_sdk::InitializationStatus>&)) {
    try {
        // The callback holds a raw this, so the token must be tested first: the manager may be
        // destroyed while the SDK is still initializing.
        std::weak_ptr<void> alive = gameObject().aliveToken();
        ads_sdk::AdsSdk::Current().Initialize(
            [this, alive, completion](const std::optional<ads_sdk::InitializationStatus>& status) {
                if (!alive.expired())
                    (this->*completion)(status);
            });
    } catch (const std::exception& e) {
        // Reached only when Initialize itself throws; a failure reported later arrives as an empty
        // status in the completion.
        AdsLog::Always(std::string("Exception Generated") + e.what());
    }
}

Routine All_AdsManager::InitAdsSDK() {
    co_await WaitSeconds{kSequenceStep};
    InitializeSdk(&All_AdsManager::HandleInitCompleteAction);
    co_await NextFrame{};
}

void All_AdsManager::HandleInitCompleteAction(const std::optional<ads_sdk::InitializationStatus>& status) {
    if (status) {
        AdsLog::Line("Ads SDK initialization completed.");
        _isInitialized = true;
        StartRoutine(ADsInit());
    } else {
        AdsLog::Line("Ads SDK initialization failed.");
        // Back to empty rather than false, so that a later Start passes its has_value check and
        // tries again.
        _isInitialized.reset();
    }
}

// The interstitial is requested 0.2 s after initialization completes and analytics starts 0.2 s
// later, which keeps the two out of the same frame.
Routine All_AdsManager::ADsInit() {
    co_await WaitSeconds{kSequenceStep};
    if (Interstitial_AdManager::Instance)
        Interstitial_AdManager::Instance->RequestAndLoadInterstitialAd();
    co_await WaitSeconds{kSequenceStep};
    AnalyticsInitialization();
    co_await NextFrame{};
}

// ---------------------------------------------------------------------------
// The menu sequence.

void All_AdsManager::InitAds_onMainMenu() {
    // The flag lets repeated visits to the menu call this freely; only the first one starts the
    // sequence.
    if (!Init_MainMenuAds) {
        StartRoutine(InitMainMenuADs());
        Init_MainMenuAds = true;
    }
}

// One step every 0.1 s: rewarded at 0.1, rewarded interstitial at 0.2, app open at 0.3, adaptive
// banner at 0.4, standard banner at 0.5, rectangle at 0.6, and the show calls at 0.7. A format
// whose manager does not exist is skipped, but its wait still passes. The rectangle banner is
// requested here but not shown.
Routine All_AdsManager::InitMainMenuADs() {
    co_await WaitSeconds{kMenuStep};
    if (Rewarded_AdManager::Instance)
        Rewarded_AdManager::Instance->RequestAndLoadRewardedAd();
    co_await WaitSeconds{kMenuStep};
    if (RewardedInterstitial_AdManager::Instance)
        RewardedInterstitial_AdManager::Instance->RequestAndLoadRewardedInterstitialAd();
    co_await WaitSeconds{kMenuStep};
    if (AppOpen_AdManager::Instance)
        AppOpen_AdManager::Instance->RequestAndLoadAppOpenAd();
    SubscribeAppState();
    co_await WaitSeconds{kMenuStep};
    if (AdaptiveBanner_AdManager::Instance)
        AdaptiveBanner_AdManager::Instance->RequestAdaptiveBannerAd();
    co_await WaitSeconds{kMenuStep};
    if (Banner_AdManager::Instance)
        Banner_AdManager::Instance->RequestBannerAd();
    co_await WaitSeconds{kMenuStep};
    if (RectBanner_AdManager::Instance)
        RectBanner_AdManager::Instance->RequestRectBannerAd();
    co_await WaitSeconds{kMenuStep};
    // Only banners that have loaded by now become visible.
    if (AdaptiveBanner_AdManager::Instance)
        AdaptiveBanner_AdManager::Instance->ShowAdaptiveBannerAd();
    if (Banner_AdManager::Instance)
        Banner_AdManager::Instance->ShowBannerAd();
    co_await NextFrame{};
}

// ---------------------------------------------------------------------------
// The network watch and the reconnect sequence.

bool All_AdsManager::CheckNetworkAvailability() const {
    const NetworkReachability r = DeviceInfo::reachability();
    return r == NetworkReachability::ViaCarrier || r == NetworkReachability::ViaLocalArea;
}

void All_AdsManager::Update() {
    const NetworkReachability current = DeviceInfo::reachability();
    if (current == previousReachability)
        return;
    // Stored before any early return, so one change is handled once and not again on every
    // following frame.
    previousReachability = current;
    isNetworkAvailable = CheckNetworkAvailability();
    if (!isNetworkAvailable)
        return;
    const float now = static_cast<float>(GameTime().time());
    // timeSinceLastAdRequest holds the game time of the last accepted change, not a duration. If
    // it is 100 and the cooldown were 30, a reconnect at 120 would be ignored and one at 131
    // accepted. The stamp is also renewed when the memory check below rejects the start.
    if (now - timeSinceLastAdRequest > adRequestCooldown) {
        if (DeviceInfo::SystemMemoryMB() > Init_RAM)
            StartRoutine(InitAdsSDK_OnInternet());
        timeSinceLastAdRequest = now;
    }
}

Routine All_AdsManager::InitAdsSDK_OnInternet() {
    co_await WaitSeconds{kReconnectDelay};
    InitializeSdk(&All_AdsManager::HandleInitCompleteAction_Reconnect);
    co_await NextFrame{};
}

void All_AdsManager::HandleInitCompleteAction_Reconnect(
    const std::optional<ads_sdk::InitializationStatus>& status) {
    if (status) {
        AdsLog::Line("Ads SDK initialization completed.");
        _isInitialized = true;
        StartRoutine(ADsInit_Reconnect());
    } else {
        // Unlike the first start, a failure here leaves _isInitialized alone, so an earlier
        // success still counts.
        AdsLog::Line("Ads SDK initialization failed.");
    }
}

// Each format is requested only if its manager exists and reports no loaded ad, so ads that
// survived the outage are kept. The steps are 0.2 s apart, from the adaptive banner at 0.2 s to
// the rewarded interstitial at 1.2 s; the double wait puts the app open ad at 1.6 s.
Routine All_AdsManager::ADsInit_Reconnect() {
    co_await WaitSeconds{kSequenceStep};
    if (auto* adaptive = AdaptiveBanner_AdManager::Instance; adaptive && !adaptive->isAdaptiveBannerAdLoaded)
        adaptive->RequestAdaptiveBannerAd();
    co_await WaitSeconds{kSequenceStep};
    if (auto* rect = RectBanner_AdManager::Instance; rect && !rect->isRectBannerAdLoaded)
        rect->RequestRectBannerAd();
    co_await WaitSeconds{kSequenceStep};
    if (auto* banner = Banner_AdManager::Instance; banner && !banner->isBannerAdLoaded)
        banner->RequestBannerAd();
    co_await WaitSeconds{kSequenceStep};
    if (auto* interstitial = Interstitial_AdManager::Instance;
        interstitial && !interstitial->isInterstitialAdLoaded)
        interstitial->RequestAndLoadInterstitialAd();
    co_await WaitSeconds{kSequenceStep};
    if (auto* rewarded = Rewarded_AdManager::Instance; rewarded && !rewarded->isRewardedAdLoaded)
        rewarded->RequestAndLoadRewardedAd();
    co_await WaitSeconds{kSequenceStep};
    if (auto* ri = RewardedInterstitial_AdManager::Instance; ri && !ri->isRewardedInterstitialAdLoaded)
        ri->RequestAndLoadRewardedInterstitialAd();
    co_await WaitSeconds{kSequenceStep};
    co_await WaitSeconds{kSequenceStep};
    if (auto* appOpen = AppOpen_AdManager::Instance; appOpen && !appOpen->isAppOpenAdLoaded)
        appOpen->RequestAndLoadAppOpenAd();
    SubscribeAppState();
    co_await NextFrame{};
}

// ---------------------------------------------------------------------------
// App state.

void All_AdsManager::SubscribeAppState() {
    std::weak_ptr<void> alive = gameObject().aliveToken();
    // The id of each handler is kept because OnDestroy needs it to remove that handler from the
    // SDK.
    appStateSubscriptions_.push_back(
        ads_sdk::AdsSdk::Current().AddAppStateHandler([this, alive](ads_sdk::AppState s) {
            if (!alive.expired())
                OnAppStateChanged(s);
        }));
}

void All_AdsManager::OnAppStateChanged(ads_sdk::AppState state) {
    AdsLog::Line("App State is " + std::string(ads_sdk::AppStateName(state)));
    // Deferred to the SDK's update step, so the flag and the app open manager are read when the
    // work runs, not when the state change arrives. The manager can be destroyed in between, hence
    // the second token check.
    ads_sdk::AdsSdk::Current().ExecuteInUpdate([state, alive = gameObject().aliveToken()] {
        if (alive.expired())
            return;
        if (state == ads_sdk::AppState::Foreground && !_AdShownCheckForAppOpen && AppOpen_AdManager::Instance)
            AppOpen_AdManager::Instance->ShowAppOpenAd();
    });
}

void All_AdsManager::OnDestroy() {
    // Every subscription goes: a handler left behind would call a manager that is gone.
    if (Runtime* runtime = &gameObject().runtime(); auto* sdk = runtime->Find<ads_sdk::AdsSdk>())
        for (int id : appStateSubscriptions_)
            sdk->RemoveAppStateHandler(id);
    appStateSubscriptions_.clear();
    // A destroyed duplicate must not clear the pointer to the manager that is still in use.
    if (Instance == this)
        Instance = nullptr;
}

// ---------------------------------------------------------------------------
// Show requests.

void All_AdsManager::Show_RewardedAds(std::function<void()> callback) {
    if (!CheckNetworkAvailability())
        return;
    // This show's callback, handed over at most once, however many rewards the SDK reports.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    std::weak_ptr<void> alive = gameObject().aliveToken();
    auto* rewarded = Rewarded_AdManager::Instance;
    auto* rewardedInterstitial = RewardedInterstitial_AdManager::Instance;
    if (rewarded && rewarded->rewardedAd && rewarded->rewardedAd->CanShowAd()) {
        rewarded->rewardedAd->Show([this, alive, pending](const ads_sdk::Reward& reward) {
            if (alive.expired() || !*pending)
                return;
            // Emptying pending marks this show as paid: a second reward from the same ad finds it
            // empty and returns above. The callback moves to _RewardedCallback, where GrantReward
            // picks it up.
            _RewardedCallback = std::exchange(*pending, nullptr);
            GrantReward();
            AdsLog::Line("Rewarded ad granted a reward: " + Amount(reward.amount) + " " + reward.type);
        });
    } else if (rewardedInterstitial && rewardedInterstitial->rewardedInterstitialAd &&
               rewardedInterstitial->rewardedInterstitialAd->CanShowAd()) {
        rewardedInterstitial->rewardedInterstitialAd->Show(
            [this, alive, pending](const ads_sdk::Reward& reward) {
                if (alive.expired() || !*pending)
                    return;
                _RewardedCallback = std::exchange(*pending, nullptr);
                GrantReward();
                AdsLog::Line("Rewarded Interstitial ad Rewarded : " + Amount(reward.amount));
            });
    } else {
        AdsLog::Line("Rewarded ad is not ready yet.");
    }
}

void All_AdsManager::GrantReward() {
    // The member is emptied before the call, so a callback that leads to another reward cannot run
    // itself again or have its successor wiped afterwards.
    if (auto callback = std::exchange(_RewardedCallback, nullptr))
        callback();
    AdsLog::Line("RewardedAd Reward received");
}

void All_AdsManager::Show_InterstitialAds() {
    if (!CheckNetworkAvailability())
        return;
    auto* interstitial = Interstitial_AdManager::Instance;
    if (interstitial && interstitial->interstitialAd && interstitial->interstitialAd->CanShowAd())
        interstitial->interstitialAd->Show();
    else
        AdsLog::Line("Interstitial ad is not ready yet.");
}

// Falls back in order: the interstitialAdFloring ad if it can show, else the regular interstitial,
// else only a log line.
void All_AdsManager::Show_InterstitialAdsfloring() {
    if (!CheckNetworkAvailability())
        return;
    auto* interstitial = Interstitial_AdManager::Instance;
    if (interstitial && interstitial->interstitialAdFloring &&
        interstitial->interstitialAdFloring->CanShowAd())
        interstitial->interstitialAdFloring->Show();
    else if (interstitial && interstitial->interstitialAd && interstitial->interstitialAd->CanShowAd())
        interstitial->interstitialAd->Show();
    else
        AdsLog::Line("Interstitial ad is not ready yet.");
}

// ---------------------------------------------------------------------------
// Analytics.

void All_AdsManager::AnalyticsInitialization() {
    // The check finishes on the SDK's worker thread; its result comes back to
    // the main thread through the executor, so nothing here is shared with it.
    const ads_sdk::MainThreadExecutor executor = ads_sdk::AdsSdk::Current().executor();
    std::weak_ptr<void> alive = gameObject().aliveToken();
    analytics_sdk::AnalyticsSdk::Current().CheckAndFixDependenciesAsync(
        [executor, alive, this](analytics_sdk::DependencyStatus result) {
            // Everything that touches the manager sits inside this inner function. The token is
            // checked here, on the main thread, because the manager may go away between the
            // worker's result and this update.
            executor.ExecuteInUpdate([alive, this, result] {
                if (alive.expired())
                    return;
                dependencyStatus = result;
                analytics_sdk::AnalyticsSdk& analytics = analytics_sdk::AnalyticsSdk::Current();
                // Collection is switched on only for Available; any other status is kept in
                // dependencyStatus and logged.
                if (result == analytics_sdk::DependencyStatus::Available) {
                    const std::string app = analytics.DefaultInstance();
                    AdsLog::Line("Enabling data collection.");
                    analytics.SetAnalyticsCollectionEnabled(true);
                } else {
                    AdsLog::Line("Could not resolve all analytics dependencies: " +
                                 std::string(analytics_sdk::DependencyStatusName(result)));
                }
            });
        });
}

void All_AdsManager::LogEvent(const std::string& name) {
    // Events raised without a network are discarded here, not queued for later.
    if (!CheckNetworkAvailability())
        return;
    // An exception from the analytics call ends here as a log line, so a failed event does not
    // interrupt the caller.
    try {
        analytics_sdk::AnalyticsSdk::Current().LogEvent(name);
    } catch (const std::exception& e) {
        AdsLog::Line(std::string("Exception Generated") + e.what());
    }
    AdsLog::Line("Logging an Event: " + name);
}

}  // namespace velmora
