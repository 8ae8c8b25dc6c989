#pragma once
// The simulated mobile ads SDK, as the game sees a real one: start-up with a
// completion status, loads of full-screen ads that complete later, can-show,
// show and destroy, the ads' events, a main-thread executor and an app-state
// notifier. A fill model decides the loads; the viewer's part (watch, close,
// click) is played by the harness, the desktop overlay or a test.
//
// One SDK per runtime (a runtime service); its clock is the runtime's unscaled
// time, so loads complete on frames, and none while the app is paused.
//
// Loads, shows and the start-up need the network: offline they fail, as a real
// SDK's do.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads_sdk/ad_types.h"
#include "platform/ads_sdk/banner_view.h"
#include "platform/ads_sdk/fill_model.h"
#include "platform/ads_sdk/full_screen_ad.h"
#include "platform/core/service.h"

namespace velmora {
class Runtime;
class MainThreadQueue;
}  // namespace velmora

namespace velmora::ads_sdk {

// Posts work to the main thread's next frame. Copyable, and safe to use from
// any thread while the runtime lives.
class MainThreadExecutor {
  public:
    explicit MainThreadExecutor(MainThreadQueue& queue) : queue_(&queue) {}
    void ExecuteInUpdate(std::function<void()> action) const;

  private:
    MainThreadQueue* queue_;
};

class AdsSdk : public Service {
  public:
    using InitCompletion = std::function<void(const std::optional<InitializationStatus>&)>;
    using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
    using AppStateHandler = std::function<void(AppState)>;
    // One line of the SDK's record: a call the app made or an event it raised.
    struct Call {
        std::string format;  // an AdFormatName, or "Sdk" for the start-up
        std::string event;
        std::string unit;  // empty for the start-up
        // Loads: whether the ad server may personalise the ad (consent_info.h).
        std::optional<bool> personalized;
        std::string position;  // a banner view's; empty for the other formats
    };
    using CallListener = std::function<void(const Call&)>;

    explicit AdsSdk(Runtime& runtime);
    ~AdsSdk() override;

    // The SDK of the current runtime.
    static AdsSdk& Current();

    // Start-up. The completion gets the status, or nothing when the start-up
    // failed. Throws when the simulation is told to (ThrowOnNextInitialize).
    void Initialize(InitCompletion onComplete);
    void SetRaiseAdEventsOnMainThread(bool onMainThread);
    bool raisesAdEventsOnMainThread() const { return eventsOnMainThread_; }

    MainThreadExecutor executor() const;
    void ExecuteInUpdate(std::function<void()> action) const {
        executor().ExecuteInUpdate(std::move(action));
    }

    // The app-state notifier: background and foreground of the platform's app.
    int AddAppStateHandler(AppStateHandler handler);
    void RemoveAppStateHandler(int id);
    size_t appStateHandlerCount() const { return appStateHandlers_.size(); }

    // Loads an ad of `format` for `unit`; the completion gets the ad or an error.
    // The ad is personalised only when the user has consented (ConsentInformation).
    void Load(AdFormat format, const std::string& unit, const AdRequest& request, LoadCompletion onComplete);
    void LoadAppOpen(const std::string& unit, ScreenOrientation orientation, const AdRequest& request,
                     LoadCompletion onComplete);
    size_t pendingLoads() const { return pending_.size() + pendingBanners_.size(); }

    // The banner views not destroyed, oldest first.
    const std::vector<BannerView*>& bannerViews() const { return bannerViews_; }
    // Pixels the banners on screen take from the top and the bottom edge: a
    // view in the upper half counts from the top, any other from the bottom.
    struct EdgesCovered {
        float top = 0;
        float bottom = 0;
    };
    EdgesCovered BannerEdgesCovered() const;

    // The simulation's controls.
    void SetFillModel(FillModel model);
    const FillModel& fillModel() const { return model_; }
    void FailNextInitialize();
    void ThrowOnNextInitialize(std::string what);
    void FailNextShow(AdError error);
    // A faulty network that reports each earned reward twice.
    void SetDuplicateRewards(bool duplicate) { duplicateRewards_ = duplicate; }

    // The viewer's part. The ad on screen, or null.
    const FullScreenAd* adOnScreen() const { return onScreen_.get(); }
    // A rewarded kind's reward is earned (its countdown ran out); false when no
    // rewarded ad is on screen or it was earned already.
    bool ViewerEarnReward();
    // Watches to the end: earns a rewarded kind's reward, then closes.
    bool ViewerWatch();
    bool ViewerClose();
    bool ViewerClick();

    // Every call the app makes and every event raised, as they happen.
    int AddCallListener(CallListener listener);
    void RemoveCallListener(int id);

    void OnTweenPhase(float scaledDelta) override;

  private:
    friend class FullScreenAd;
    friend class BannerView;

    struct PendingLoad {
        double due;
        AdFormat format;
        std::string unit;
        LoadCompletion onComplete;
    };
    struct PendingBannerLoad {
        double due;
        BannerView* view;
        std::weak_ptr<int> alive;
        uint64_t generation;
    };
    struct PendingInit {
        double due;
        InitCompletion onComplete;
    };

    void Show(FullScreenAd& ad, std::function<void(const Reward&)> onReward);
    void CompleteLoad(PendingLoad& load);
    void AddBannerView(BannerView& view);
    void RemoveBannerView(BannerView& view);
    void LoadBanner(BannerView& view, uint64_t generation);
    void CompleteBannerLoad(const PendingBannerLoad& load);
    // Whether a load of `unit` fills now, by the network and the fill model.
    std::optional<AdError> DrawFill(const std::string& unit);
    // Raises `event` of the ad, on the main thread when asked.
    void Raise(std::function<void()> event);
    void Report(AdFormat format, std::string_view event, const std::string& unit);
    void Report(const Call& call);
    // A load of any format, with what the user's consent lets the ad server serve.
    void ReportLoad(std::string_view format, const std::string& unit);
    void ReportSdk(std::string_view event);
    void ReportBanner(std::string_view event, const BannerView& view);
    bool Online() const;
    double Now() const;

    Runtime& runtime_;
    FillModel model_;
    std::mt19937 random_;
    bool eventsOnMainThread_ = false;
    std::vector<PendingInit> pendingInits_;
    std::vector<PendingLoad> pending_;
    std::vector<PendingBannerLoad> pendingBanners_;
    std::vector<BannerView*> bannerViews_;
    std::shared_ptr<FullScreenAd> onScreen_;
    bool failNextInit_ = false;
    std::optional<std::string> throwNextInit_;
    std::optional<AdError> failNextShow_;
    bool duplicateRewards_ = false;
    int nextId_ = 1;
    std::map<int, AppStateHandler> appStateHandlers_;
    std::map<int, CallListener> callListeners_;
    int lifecycleListener_ = 0;
};

}  // namespace velmora::ads_sdk
