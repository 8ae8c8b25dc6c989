// The simulated ads SDK from its user's side: loads by the fill model, the
// network, shows, the viewer and where events are raised.

#include "platform/ads_sdk/ads_sdk.h"

#include <gtest/gtest.h>

#include "platform/device/app_lifecycle.h"
#include "platform/device/device_info.h"
#include "support/runtime_fixture.h"

namespace velmora::ads_sdk {
namespace {

class AdsSdkTest : public testing::RuntimeFixture {
  protected:
    AdsSdk& sdk() { return runtime->Get<AdsSdk>(); }

    // Loads an interstitial for `unit`, runs `seconds`, returns what the completion got.
    struct Result {
        // Stays false while the load is in flight, which tells "not finished yet" from "finished
        // with an error".
        bool completed = false;
        std::shared_ptr<FullScreenAd> ad;
        std::optional<AdError> error;
    };
    // Returns a copy of the result as it stands after `seconds`. A load that completes later fills
    // the shared result but not the copy the test holds, so a test that needs the ad must allow
    // enough time here.
    Result Load(const std::string& unit, double seconds, AdFormat format = AdFormat::Interstitial) {
        // Shared with the completion, which may run long after this method has returned; a local
        // captured by reference would be gone by then.
        auto result = std::make_shared<Result>();
        sdk().Load(format, unit, AdRequest{},
                   [result](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
                       *result = {true, std::move(ad), std::move(e)};
                   });
        Advance(seconds);
        return *result;
    }
};

TEST_F(AdsSdkTest, ALoadCompletesAfterItsUnitsLatency) {
    FillModel model;
    model.defaults.latency = 0.5;
    // Each listed unit starts as a copy of the defaults, so only the field changed next differs.
    // "fast" is not listed and takes the default 0.5 seconds.
    model.units["slow"] = model.defaults;
    model.units["slow"].latency = 2.0;
    sdk().SetFillModel(model);
    EXPECT_FALSE(Load("fast", 0.45).completed);
    // Takes the "fast" load to 0.55 seconds, past its latency, before the slow unit is tried.
    Advance(0.1);
    Result slow = Load("slow", 1.9);
    EXPECT_FALSE(slow.completed);
    // A second, separate load: 2.05 seconds is counted from this call, not from the load that was
    // still waiting after 1.9.
    slow = Load("slow", 2.05);
    ASSERT_TRUE(slow.completed);
    ASSERT_TRUE(slow.ad);
    EXPECT_TRUE(slow.ad->CanShowAd());
    EXPECT_EQ(slow.ad->unit(), "slow");
}

TEST_F(AdsSdkTest, UnfilledAndOfflineLoadsReportTheirCodes) {
    FillModel model;
    model.units["empty"] = model.defaults;
    // A rate of 0 never fills, so the unit's own failure code must come back.
    model.units["empty"].fillRate = 0;
    model.units["empty"].failureCode = ErrorCode::kInvalidRequest;
    sdk().SetFillModel(model);
    Result empty = Load("empty", 1.0);
    ASSERT_TRUE(empty.error);
    EXPECT_EQ(empty.error->code, ErrorCode::kInvalidRequest);
    EXPECT_FALSE(empty.ad);

    DeviceInfo::SetReachability(NetworkReachability::NotReachable);
    // "any" has no entry and would be served by the defaults, so the missing network is what makes
    // it fail.
    Result offline = Load("any", 1.0);
    ASSERT_TRUE(offline.error);
    EXPECT_EQ(offline.error->code, ErrorCode::kNetwork);
}

TEST_F(AdsSdkTest, APartialFillRateRepeatsWithTheSameSeed) {
    // Sets a fresh model on each call, which starts the fill draws over; the result has one
    // character per load, '1' for filled and '0' for not.
    auto pattern = [this] {
        FillModel model;
        model.SetFillRateEverywhere(0.5);
        sdk().SetFillModel(model);
        std::string filled;
        for (int i = 0; i < 12; ++i)
            filled += Load("u", 0.6).ad ? '1' : '0';
        return filled;
    };
    const std::string first = pattern();
    EXPECT_EQ(pattern(), first);
    // Both outcomes must occur among the twelve loads, or two equal strings would prove nothing
    // about the draws.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

TEST_F(AdsSdkTest, EventsWaitForTheMainThreadQueueOnlyWhenAsked) {
    Result loaded = Load("u", 1.0);
    int opened = 0;
    loaded.ad->OnAdFullScreenContentOpened = [&] { ++opened; };
    loaded.ad->Show();
    EXPECT_EQ(opened, 1);  // raised where produced
    // Takes the first ad off the screen; the next Show would otherwise fail because an ad is
    // already showing.
    sdk().ViewerClose();

    sdk().SetRaiseAdEventsOnMainThread(true);
    Result second = Load("u", 1.0);
    second.ad->OnAdFullScreenContentOpened = [&] { ++opened; };
    second.ad->Show();
    // Show has returned but the event is still queued, so the count stays at 1 until a frame runs
    // the queue.
    EXPECT_EQ(opened, 1);
    Frames(1);
    EXPECT_EQ(opened, 2);
}

TEST_F(AdsSdkTest, AnAdShowsOnceCoversTheAppAndARewardComesOnlyWhenEarned) {
    Result loaded = Load("u", 1.0, AdFormat::Rewarded);
    int rewards = 0, failures = 0;
    std::vector<std::string> order;
    loaded.ad->OnAdFullScreenContentClosed = [&] { order.push_back("closed"); };
    loaded.ad->OnAdFullScreenContentFailed = [&](const AdError&) { ++failures; };
    loaded.ad->Show([&](const Reward& r) {
        ++rewards;
        order.push_back("reward " + r.type);
    });
    EXPECT_TRUE(AppLifecycle::isPaused());
    EXPECT_FALSE(loaded.ad->CanShowAd());
    EXPECT_TRUE(sdk().ViewerEarnReward());
    // A reward can be earned once per showing; the second attempt reports false and does not call
    // the handler again.
    EXPECT_FALSE(sdk().ViewerEarnReward());
    EXPECT_TRUE(sdk().ViewerClose());
    EXPECT_FALSE(AppLifecycle::isPaused());
    // The order matters to users of the SDK: the reward arrives before the close. The second word
    // of "reward reward" is the reward's type.
    EXPECT_EQ(order, (std::vector<std::string>{"reward reward", "closed"}));
    // The ad was used up by its first showing, so this raises the failure event and leaves the
    // reward count at 1.
    loaded.ad->Show([&](const Reward&) { ++rewards; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(sdk().ViewerClose());
}

TEST_F(AdsSdkTest, ShowsFailOfflineOverAnotherAdAndWhenTold) {
    // All three are loaded while the network is up, so each failure below comes from the show and
    // not from the load.
    Result a = Load("a", 1.0), b = Load("b", 1.0), c = Load("c", 1.0);
    std::vector<int> codes;
    for (auto* ad : {&a, &b, &c})
        ad->ad->OnAdFullScreenContentFailed = [&](const AdError& e) { codes.push_back(e.code); };
    a.ad->Show();
    b.ad->Show();
    sdk().ViewerClose();
    DeviceInfo::SetReachability(NetworkReachability::NotReachable);
    b.ad->Show();
    // The network is back, so the failure of c can only be the one asked for on the next line.
    DeviceInfo::SetReachability(NetworkReachability::ViaCarrier);
    sdk().FailNextShow(MakeError(ErrorCode::kInternal));
    c.ad->Show();
    EXPECT_EQ(codes,
              (std::vector<int>{ErrorCode::kAdAlreadyShowing, ErrorCode::kNetwork, ErrorCode::kInternal}));
    EXPECT_EQ(sdk().adOnScreen(), nullptr);
}

TEST_F(AdsSdkTest, InitialisationReportsAStatusOrNothing) {
    std::vector<bool> results;
    auto record = [&](const std::optional<InitializationStatus>& s) { results.push_back(s.has_value()); };
    sdk().Initialize(record);
    // Called after Initialize and still in time for it: the outcome is settled when the
    // initialisation completes, not when it is requested. It is used up by that one, so the next
    // reports a status.
    sdk().FailNextInitialize();
    Advance(0.5);
    sdk().Initialize(record);
    Advance(0.5);
    sdk().ThrowOnNextInitialize("boom");
    // The exception goes straight to the caller and the callback is not run, so `results` keeps
    // its two entries.
    EXPECT_THROW(sdk().Initialize(record), std::runtime_error);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AdsSdkTest, TheAppStateNotifierFollowsBackgroundAndForeground) {
    sdk().SetRaiseAdEventsOnMainThread(true);
    std::vector<AppState> states;
    const int id = sdk().AddAppStateHandler([&](AppState s) { states.push_back(s); });
    AppLifecycle::SetInBackground(true);
    // Both changes fall before the next frame; each must be delivered, in order, rather than just
    // the final state.
    AppLifecycle::SetInBackground(false);
    Frames(1);
    sdk().RemoveAppStateHandler(id);
    // The handler has been removed, so this change must not add a third state.
    AppLifecycle::SetInBackground(true);
    Frames(1);
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

}  // namespace
}  // namespace velmora::ads_sdk
