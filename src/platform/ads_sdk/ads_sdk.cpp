/*
 * Plays an ad network inside the process. Initialize, Load and LoadBanner queue entries stamped
 * with a due time; OnTweenPhase takes out the due ones, and DrawFill decides whether a load gets
 * an ad. Show places one full-screen ad in onScreen_, and the Viewer methods act on it until
 * ViewerClose empties that pointer, which is what limits shows to one at a time. Results leave by
 * two routes: Report tells the call listeners at once, while Raise runs the app's handlers either
 * immediately or through the main-thread queue.
 */
#include "platform/ads_sdk/ads_sdk.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ads_sdk/consent_info.h"
#include "platform/ads_sdk/take_due.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/runtime.h"
#include "platform/device/app_lifecycle.h"
#include "platform/device/device_info.h"
#include "platform/render/screen.h"

namespace velmora::ads_sdk {

namespace {
// What an impression earns on the simulated network.
const AdValue kImpressionValue{1500, "USD"};
}  // namespace

void MainThreadExecutor::ExecuteInUpdate(std::function<void()> action) const {
    queue_->Post(std::move(action));
}

// The generator can be seeded from model_ because model_ is declared before random_ in the class;
// swapping the two members would read the seed before it exists.
AdsSdk::AdsSdk(Runtime& runtime) : runtime_(runtime), random_(model_.seed) {
    lifecycleListener_ = AppLifecycle::AddStateListener([this](bool foreground) {
        const AppState state = foreground ? AppState::Foreground : AppState::Background;
        // Copy: a handler may subscribe or unsubscribe.
        for (auto& [id, handler] : std::map<int, AppStateHandler>(appStateHandlers_)) {
            // The closure holds its own copy of the handler, so a call already posted stays valid
            // after the handler is removed, and will still run.
            AppStateHandler call = handler;
            Raise([call, state] { call(state); });
        }
    });
}

// The listener captures this, so it has to go before the object does. An ad still on screen would
// otherwise leave the app marked as covered.
AdsSdk::~AdsSdk() {
    AppLifecycle::RemoveStateListener(lifecycleListener_);
    if (onScreen_)
        AppLifecycle::SetCovered(false);
}

AdsSdk& AdsSdk::Current() {
    return Runtime::Current().Get<AdsSdk>();
}

// ---------------------------------------------------------------------------
// Start-up, main thread, app state.

void AdsSdk::Initialize(InitCompletion onComplete) {
    // Reported before the possible throw, so the record shows the attempt either way.
    ReportSdk("initialize");
    if (throwNextInit_) {
        // The exchange disarms the request, so only one call throws and a retry proceeds normally.
        const std::string what = *std::exchange(throwNextInit_, std::nullopt);
        throw std::runtime_error(what);
    }
    pendingInits_.push_back({Now() + model_.initLatency, std::move(onComplete)});
}

void AdsSdk::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    eventsOnMainThread_ = onMainThread;
}

MainThreadExecutor AdsSdk::executor() const {
    return MainThreadExecutor(runtime_.mainThread());
}

// Ids come from the counter that call listeners also use, so the two kinds never share a number,
// but each id must be returned to its own remove method.
int AdsSdk::AddAppStateHandler(AppStateHandler handler) {
    const int id = nextId_++;
    appStateHandlers_.emplace(id, std::move(handler));
    return id;
}

void AdsSdk::RemoveAppStateHandler(int id) {
    appStateHandlers_.erase(id);
}

// ---------------------------------------------------------------------------
// Loads.

void AdsSdk::Load(AdFormat format, const std::string& unit, const AdRequest&, LoadCompletion onComplete) {
    ReportLoad(AdFormatName(format), unit);
    pending_.push_back({Now() + model_.RuleFor(unit).latency, format, unit, std::move(onComplete)});
}

void AdsSdk::LoadAppOpen(const std::string& unit, ScreenOrientation, const AdRequest& request,
                         LoadCompletion onComplete) {
    Load(AdFormat::AppOpen, unit, request, std::move(onComplete));
}

void AdsSdk::OnTweenPhase(float) {
    const double now = Now();
    // Completions may start new loads; those wait for their own latency.
    std::vector<PendingInit> inits = TakeDue(pendingInits_, now);
    for (PendingInit& init : inits) {
        std::optional<InitializationStatus> status;
        // The exchange stands first in the condition so that the armed failure is used up even
        // when the device is offline.
        if (!std::exchange(failNextInit_, false) && Online())
            status = InitializationStatus{{{"simulated", "Ready"}}};
        ReportSdk(status ? "initialized" : "initFailed");
        InitCompletion call = std::move(init.onComplete);
        Raise([call, status] { call(status); });
    }
    std::vector<PendingLoad> due = TakeDue(pending_, now);
    for (PendingLoad& load : due)
        CompleteLoad(load);
    std::vector<PendingBannerLoad> banners = TakeDue(pendingBanners_, now);
    for (const PendingBannerLoad& load : banners)
        CompleteBannerLoad(load);
}

// An empty result means the load fills. The network is checked first, so being offline beats any
// fill rate.
std::optional<AdError> AdsSdk::DrawFill(const std::string& unit) {
    const FillRule& rule = model_.RuleFor(unit);
    if (!Online())
        return MakeError(ErrorCode::kNetwork);
    // A rate of 1 or more skips the draw and leaves the random sequence where it was, so such
    // units do not shift the outcomes of others.
    if (rule.fillRate < 1.0) {
        std::uniform_real_distribution<double> draw(0.0, 1.0);
        // The draw lies in [0, 1). With a rate of 0.25, a draw of 0.1 fills and 0.25 fails; with a
        // rate of 0 every draw fails.
        if (draw(random_) >= rule.fillRate)
            return MakeError(rule.failureCode);
    }
    return std::nullopt;
}

// The latency was fixed when the load was queued, but the fill rate, failure and reward are looked
// up here, so a model set in between decides the outcome of loads already waiting.
void AdsSdk::CompleteLoad(PendingLoad& load) {
    const FillRule& rule = model_.RuleFor(load.unit);
    const std::optional<AdError> error = DrawFill(load.unit);
    std::shared_ptr<FullScreenAd> ad;
    if (!error)
        ad = std::make_shared<FullScreenAd>(*this, load.format, load.unit,
                                            Reward{rule.rewardAmount, rule.rewardType});
    Report(load.format, error ? "loadFailed" : "loaded", load.unit);
    LoadCompletion call = std::move(load.onComplete);
    // Exactly one of ad and error is set. The closure shares ownership of the ad, which keeps it
    // alive until the completion has run.
    Raise([call, ad, error] { call(ad, error); });
}

// ---------------------------------------------------------------------------
// Banner views.

void AdsSdk::AddBannerView(BannerView& view) {
    // The list holds plain pointers and owns nothing: a view has to take itself out before it
    // dies, which its Destroy and destructor do.
    bannerViews_.push_back(&view);
}

// Waiting loads hold a pointer to the view as well, so they are dropped along with it.
void AdsSdk::RemoveBannerView(BannerView& view) {
    std::erase(bannerViews_, &view);
    std::erase_if(pendingBanners_, [&view](const PendingBannerLoad& load) { return load.view == &view; });
}

AdsSdk::EdgesCovered AdsSdk::BannerEdgesCovered() const {
    EdgesCovered covered;
    const float height = static_cast<float>(Screen::Current().height());
    for (const BannerView* view : bannerViews_) {
        if (!view->onScreen())
            continue;
        const ScreenArea frame = view->Frame();
        // Frames are measured from the bottom edge upward. On a screen 1920 high, a view at y 1800
        // with height 120 has its middle at 1860, above 960, and covers 120 from the top. One at y
        // 900 has its middle at exactly 960 and counts from the bottom, covering 1020. Views at
        // the same edge are not added up; the furthest reach wins.
        if (frame.y + frame.height / 2 > height / 2)
            covered.top = std::max(covered.top, height - frame.y);
        else
            covered.bottom = std::max(covered.bottom, frame.y + frame.height);
    }
    return covered;
}

void AdsSdk::LoadBanner(BannerView& view, uint64_t generation) {
    // A new load replaces the one in progress.
    std::erase_if(pendingBanners_, [&view](const PendingBannerLoad& load) { return load.view == &view; });
    // The weak alive token lets completion notice that the view is gone without touching its
    // pointer, and the generation lets the view turn down an outdated result.
    pendingBanners_.push_back({Now() + model_.RuleFor(view.unit()).latency, &view, view.alive_, generation});
}

void AdsSdk::CompleteBannerLoad(const PendingBannerLoad& load) {
    if (load.alive.expired())
        return;
    const std::optional<AdError> error = DrawFill(load.view->unit());
    load.view->CompleteLoad(load.generation, !error, error.value_or(AdError{}));
}

// ---------------------------------------------------------------------------
// Shows and the viewer.

void AdsSdk::Show(FullScreenAd& ad, std::function<void(const Reward&)> onReward) {
    Report(ad.format_, "show", ad.unit_);
    // The first matching cause wins. A failure armed by FailNextShow is used up only if no earlier
    // cause applies, so a refused reuse of an ad leaves it armed for a later show.
    std::optional<AdError> error;
    if (ad.shown_ || ad.destroyed_)
        error = MakeError(ErrorCode::kAdReused);
    else if (onScreen_)
        error = MakeError(ErrorCode::kAdAlreadyShowing);
    else if (!Online())
        error = MakeError(ErrorCode::kNetwork);
    else if (failNextShow_)
        error = *std::exchange(failNextShow_, std::nullopt);
    // Needs the ad to be owned by a shared_ptr, as CompleteLoad creates it. The closures below
    // hold this pointer, so the ad outlives the caller's reference if they run later.
    std::shared_ptr<FullScreenAd> self = ad.shared_from_this();
    if (error) {
        Report(ad.format_, "showFailed", ad.unit_);
        const AdError e = *error;
        Raise([self, e] {
            if (self->OnAdFullScreenContentFailed)
                self->OnAdFullScreenContentFailed(e);
        });
        return;
    }
    // State is settled before any handler runs: one that calls Show on another ad gets the
    // already-showing error, and on this ad the reused error.
    ad.shown_ = true;
    ad.onReward_ = std::move(onReward);
    onScreen_ = self;
    AppLifecycle::SetCovered(true);
    Report(ad.format_, "opened", ad.unit_);
    Report(ad.format_, "impression", ad.unit_);
    Report(ad.format_, "paid", ad.unit_);
    // Raised as a single closure so the three handlers run in this order with no other queued work
    // between them.
    Raise([self] {
        if (self->OnAdFullScreenContentOpened)
            self->OnAdFullScreenContentOpened();
        if (self->OnAdImpressionRecorded)
            self->OnAdImpressionRecorded();
        if (self->OnAdPaid)
            self->OnAdPaid(kImpressionValue);
    });
}

// The rewardEarned_ flag makes a second call return false, so an ad is rewarded once by the viewer
// however often this is called.
bool AdsSdk::ViewerEarnReward() {
    if (!onScreen_ || !IsRewarded(onScreen_->format_) || onScreen_->rewardEarned_)
        return false;
    onScreen_->rewardEarned_ = true;
    // A handler that runs immediately may close the ad and empty onScreen_; the local pointer
    // keeps it valid for the rest of the loop.
    std::shared_ptr<FullScreenAd> ad = onScreen_;
    const int times = duplicateRewards_ ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        Report(ad->format_, "reward", ad->unit_);
        Raise([ad] {
            if (ad->onReward_)
                ad->onReward_(ad->reward_);
        });
    }
    return true;
}

bool AdsSdk::ViewerWatch() {
    if (!onScreen_)
        return false;
    // The result is ignored because a plain interstitial earns nothing and still has to be closed.
    ViewerEarnReward();
    return ViewerClose();
}

bool AdsSdk::ViewerClose() {
    if (!onScreen_)
        return false;
    // onScreen_ is emptied before the closed event goes out, so a handler for it can show the next
    // ad straight away.
    std::shared_ptr<FullScreenAd> ad = std::move(onScreen_);
    onScreen_.reset();
    AppLifecycle::SetCovered(false);
    Report(ad->format_, "closed", ad->unit_);
    Raise([ad] {
        if (ad->OnAdFullScreenContentClosed)
            ad->OnAdFullScreenContentClosed();
    });
    return true;
}

bool AdsSdk::ViewerClick() {
    if (!onScreen_)
        return false;
    std::shared_ptr<FullScreenAd> ad = onScreen_;
    Report(ad->format_, "clicked", ad->unit_);
    Raise([ad] {
        if (ad->OnAdClicked)
            ad->OnAdClicked();
    });
    return true;
}

// ---------------------------------------------------------------------------
// Controls and the record.

void AdsSdk::SetFillModel(FillModel model) {
    // The new model must be in place before reseeding, which reads its seed. Setting the same
    // model again restarts the same sequence of draws.
    model_ = std::move(model);
    random_.seed(model_.seed);
}

void AdsSdk::FailNextInitialize() {
    failNextInit_ = true;
}

void AdsSdk::ThrowOnNextInitialize(std::string what) {
    throwNextInit_ = std::move(what);
}

void AdsSdk::FailNextShow(AdError error) {
    failNextShow_ = std::move(error);
}

int AdsSdk::AddCallListener(CallListener listener) {
    const int id = nextId_++;
    callListeners_.emplace(id, std::move(listener));
    return id;
}

void AdsSdk::RemoveCallListener(int id) {
    callListeners_.erase(id);
}

// In immediate mode the handler runs inside the caller's stack and may call back into the SDK; in
// posted mode it runs later, so closures must own whatever they use.
void AdsSdk::Raise(std::function<void()> event) {
    if (eventsOnMainThread_)
        runtime_.mainThread().Post(std::move(event));
    else
        event();
}

void AdsSdk::Report(AdFormat format, std::string_view event, const std::string& unit) {
    Report({std::string(AdFormatName(format)), std::string(event), unit, std::nullopt, {}});
}

void AdsSdk::ReportBanner(std::string_view event, const BannerView& view) {
    std::optional<bool> personalized;
    // Only a load carries the consent answer, read at the moment of the request; other banner
    // events leave it empty.
    if (event == "load")
        personalized = runtime_.Get<ConsentInformation>().CanServePersonalizedAds();
    Report({"Banner", std::string(event), view.unit(), personalized,
            std::string(AdPositionName(view.position()))});
}

void AdsSdk::ReportLoad(std::string_view format, const std::string& unit) {
    Report({std::string(format), "load", unit, runtime_.Get<ConsentInformation>().CanServePersonalizedAds()});
}

void AdsSdk::Report(const Call& call) {
    // Iterating over a copy lets a listener add or remove listeners during the call. One removed
    // midway still gets this call, and one added gets its first with the next.
    for (auto& [id, listener] : std::map<int, CallListener>(callListeners_))
        listener(call);
}

void AdsSdk::ReportSdk(std::string_view event) {
    const Call call{"Sdk", std::string(event), {}, std::nullopt, {}};
    for (auto& [id, listener] : std::map<int, CallListener>(callListeners_))
        listener(call);
}

bool AdsSdk::Online() const {
    return DeviceInfo::reachability() != NetworkReachability::NotReachable;
}

double AdsSdk::Now() const {
    return runtime_.time().unscaledTime();
}

}  // namespace velmora::ads_sdk
