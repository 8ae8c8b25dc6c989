// The ads manager: start-up, the network watch, the reward contract, app
// state and the analytics events.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "ads_fixture.h"
#include "platform/core/log.h"
#include "platform/render/quality_settings.h"
#include "support/log_recorder.h"

namespace velmora {
namespace {

using testing::AdsFixture;

// One row of the memory table. An empty mipmapLimit means that the function returns no value and
// the quality setting is to be left alone.
struct MemoryCase {
    int megabytes;
    std::optional<int> mipmapLimit;
};

class TextureQuality : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(TextureQuality, FollowsTheMemoryTable) {
    EXPECT_EQ(All_AdsManager::MipmapLimitFor(GetParam().megabytes), GetParam().mipmapLimit);
}

// The values sit on both sides of each boundary: 1199 and 1200 part limit 3 from 2, while 2499,
// 2500 and 2501 show that exactly 2500 belongs to no band.
INSTANTIATE_TEST_SUITE_P(Memory, TextureQuality,
                         ::testing::Values(MemoryCase{512, 3}, MemoryCase{1199, 3}, MemoryCase{1200, 2},
                                           MemoryCase{2499, 2}, MemoryCase{2500, std::nullopt},
                                           MemoryCase{2501, 1}, MemoryCase{8192, 1}));

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, StartSetsTheTextureLimitAndNoPixelLightsAndLeaves2500MBAlone) {
    // Set before Build, because Build creates the manager and runs its first frame, after which
    // the limits are checked with no further time passing.
    DeviceInfo::SetSystemMemoryOverride(1199);
    Build();
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 3);
    EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
}

TEST_F(AdsManagerTest, A2500MBDeviceKeepsTheTextureLimitItHad) {
    DeviceInfo::SetSystemMemoryOverride(2500);
    // 5 is none of the limits the table rows expect (3, 2 and 1), so finding it again after the
    // start shows that nothing was written over it.
    QualitySettings::SetGlobalTextureMipmapLimit(5);
    Build();
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 5);
}

TEST_F(AdsManagerTest, OnlineStartInitialisesTheSdkThenLoadsTheInterstitialAndStartsAnalytics) {
    Build();
    Advance(1.0);
    ASSERT_EQ(Calls("initialize").size(), 1u);
    // The runtime is fresh, so the recorded time can be compared with the start delay directly.
    // The 0.02 s tolerance leaves room for the frame on which the step falls.
    EXPECT_NEAR(Calls("initialize")[0].time, 0.2, 0.02);
    EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(true));
    // Test units in a development build.
    EXPECT_EQ(Units("load", "Interstitial"), std::vector<std::string>{ads_sdk::kTestInterstitialUnit});
    EXPECT_TRUE(Interstitial().isInterstitialAdLoaded);
    EXPECT_EQ(Manager().dependencyStatus, analytics_sdk::DependencyStatus::Available);
    // The menu sequence has not run: nothing else loads.
    EXPECT_TRUE(Calls("load", "Rewarded").empty());
}

TEST_F(AdsManagerTest, AReleaseBuildUsesTheAuthoredUnitsAndSwitchesTheLogOff) {
    DeviceInfo::SetDevelopmentBuild(false);
    // The recorder is in place before Build, so a line logged during the very first frame would be
    // caught as well.
    testing::LogRecorder log;
    Build();
    Advance(1.0);
    EXPECT_FALSE(Manager().isShowLogs);
    EXPECT_FALSE(Manager().isTestAds);
    EXPECT_FALSE(Log::Enabled());
    // "i0" is the first of the three authored interstitial units; the development build in the
    // test above loads the SDK's test unit instead.
    EXPECT_EQ(Units("load", "Interstitial"), std::vector<std::string>{"i0"});
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AdsManagerTest, MemoryEqualToInitRamStartsNothingNotEvenOnAReconnect) {
    // Exactly Init_RAM, 1024 here, counts as too little: a device needs more than the setting
    // before the SDK is started.
    DeviceInfo::SetSystemMemoryOverride(settings.Init_RAM);
    Build();
    // Six seconds take the run past the reconnect cooldown, so the silence after the network
    // returns is due to the memory check and not to the cooldown.
    Advance(6.0);
    SetOnline(false);
    Frames(1);
    SetOnline(true);
    Advance(3.0);
    EXPECT_TRUE(Calls("initialize").empty());
    EXPECT_TRUE(calls.empty());
    // The start-up was attempted, not confirmed.
    EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(false));
}

TEST_F(AdsManagerTest, OfflineLaunchThenTheNetworkBackRunsTheReconnectStepsOnTheirTimes) {
    SetOnline(false);
    Build();
    Advance(6.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Manager().isNetworkAvailable);

    SetOnline(true);
    // Read before a frame runs, so the 0.1 s measured below includes the time the manager takes to
    // notice the change.
    const double back = runtime->time().unscaledTime();
    Advance(3.0);
    ASSERT_EQ(Calls("initialize").size(), 1u);
    EXPECT_NEAR(Calls("initialize")[0].time - back, 0.1, 0.02);
    // The steps are timed from the SDK's "initialized" event, not from the call that started it,
    // so the SDK's own start-up time does not shift them. At 0.2 s a step the fourth falls at 0.8
    // s and the rewarded one at 1.0 s.
    const double ready = Calls("initialized")[0].time;
    // Banners' steps keep their place: the interstitial is the fourth step.
    ASSERT_EQ(Calls("load", "Interstitial").size(), 1u);
    EXPECT_NEAR(Calls("load", "Interstitial")[0].time - ready, 0.8, 0.02);
    EXPECT_NEAR(Calls("load", "Rewarded")[0].time - ready, 1.0, 0.02);
    EXPECT_NEAR(Calls("load", "RewardedInterstitial")[0].time - ready, 1.2, 0.02);
    // 0.4 s after the rewarded interstitial.
    EXPECT_NEAR(Calls("load", "AppOpen")[0].time - ready, 1.6, 0.02);
    EXPECT_TRUE(Manager().isNetworkAvailable);
    EXPECT_EQ(Manager().appStateSubscriptions(), 1u);
    // Analytics starts only from the first start-up.
    EXPECT_EQ(Manager().dependencyStatus, analytics_sdk::DependencyStatus::UnavailableOther);
}

TEST_F(AdsManagerTest, TwoNetworkChangesThreeSecondsApartStartOneReconnect) {
    SetOnline(false);
    Build();
    Advance(6.0);
    SetOnline(true);
    // The first reconnect starts as this wait begins, so the second return of the network comes
    // about three seconds after it, still within the cooldown.
    Advance(3.0);
    SetOnline(false);
    Frames(1);
    SetOnline(true);
    // Long enough for a second reconnect to show itself: its initialize call would come about 0.1
    // s after the network's return.
    Advance(3.0);
    EXPECT_EQ(Calls("initialize").size(), 1u);
}

TEST_F(AdsManagerTest, ALocalAreaToCarrierChangePastTheCooldownReconnects) {
    Build();
    Advance(6.0);
    ASSERT_EQ(Calls("initialize").size(), 1u);
    // The device is reachable before and after this line. A change of the kind of connection
    // counts as a network change even though the network was never lost.
    DeviceInfo::SetReachability(NetworkReachability::ViaCarrier);
    Advance(1.0);
    EXPECT_EQ(Calls("initialize").size(), 2u);
}

TEST_F(AdsManagerTest, AThrowingStartUpIsLoggedAlwaysAndTheRunGoesOn) {
    DeviceInfo::SetDevelopmentBuild(false);
    // Build runs one frame and the SDK is started about 0.2 s in, so the exception is thrown
    // during the Advance below, once the log is on again and the recorder listens.
    sdk().ThrowOnNextInitialize("no adapter");
    Build();
    Log::SetEnabled(true);  // the line is logged always; the release switch would hide it
    testing::LogRecorder log;
    Advance(1.0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second, "Exception Generatedno adapter");
    // The value stays at false, the mark of an attempted start, because the exception comes before
    // any result is reported.
    EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(false));
}

TEST_F(AdsManagerTest, AFailedFirstStartLeavesNoValueAndLoadsNothing) {
    sdk().FailNextInitialize();
    Build();
    Advance(2.0);
    // A start that reports failure empties the value, unlike one that throws, which leaves false.
    // The three states are therefore true for ready, false for attempted and empty for failed.
    EXPECT_FALSE(All_AdsManager::_isInitialized.has_value());
    EXPECT_TRUE(Calls("load").empty());
}

TEST_F(AdsManagerTest, TheMenuSequenceRunsOnceAndRequestsEachFormatATenthOfASecondApart) {
    Build();
    // Lets the SDK finish its start-up first, so the times below measure the menu sequence alone.
    Advance(1.0);
    const double start = runtime->time().unscaledTime();
    // Two calls in a row cover a repeat while the sequence is still running, and the one a second
    // later covers a repeat after it has ended. Neither may add a load or a second app state
    // subscription.
    Manager().InitAds_onMainMenu();
    Manager().InitAds_onMainMenu();
    Advance(1.0);
    Manager().InitAds_onMainMenu();
    Advance(1.0);
    ASSERT_EQ(Calls("load", "Rewarded").size(), 1u);
    EXPECT_NEAR(Calls("load", "Rewarded")[0].time - start, 0.1, 0.02);
    EXPECT_NEAR(Calls("load", "RewardedInterstitial")[0].time - start, 0.2, 0.02);
    EXPECT_NEAR(Calls("load", "AppOpen")[0].time - start, 0.3, 0.02);
    EXPECT_EQ(Manager().appStateSubscriptions(), 1u);
}

// ---------------------------------------------------------------------------
// The reward contract.

TEST_F(AdsManagerTest, AWatchedRewardedVideoRunsTheCallbackOnceOnTheMainThreadQueue) {
    BuildLoaded();
    int rewards = 0;
    Manager().Show_RewardedAds([&] { ++rewards; });
    EXPECT_EQ(OnScreen(), "Rewarded");
    sdk().ViewerWatch();
    // Raised on the main thread: not before the frame runs its queue.
    EXPECT_EQ(rewards, 0);
    Frames(1);
    EXPECT_EQ(rewards, 1);
    // Time for the ad to be replaced: neither the close nor the new load may run the callback
    // again.
    Advance(2.0);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, TheCallbackNeverRunsOfflineClosedEarlyOrTwiceForOneShow) {
    BuildLoaded();
    // One counter for each show, so a callback kept from the offline or the closed show and paid
    // out by a later ad would be counted under its own name.
    int offline = 0, early = 0, twice = 0;
    SetOnline(false);
    Manager().Show_RewardedAds([&] { ++offline; });
    EXPECT_EQ(OnScreen(), "None");
    SetOnline(true);
    Frames(1);

    Manager().Show_RewardedAds([&] { ++early; });
    CloseEarly();
    Advance(1.0);  // the closed ad is replaced

    // Makes the SDK raise the reward event twice for one viewing, which the count of two at the
    // end confirms.
    sdk().SetDuplicateRewards(true);
    Manager().Show_RewardedAds([&] { ++twice; });
    Watch();
    Advance(1.0);
    EXPECT_EQ(offline, 0);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(twice, 1);
    // The rewards reached the SDK's record twice; the game paid once.
    EXPECT_EQ(Calls("reward").size(), 2u);
}

TEST_F(AdsManagerTest, OnlyTheRewardedInterstitialReadyIsShownAndPaysOnce) {
    BuildLoaded();
    // With both ads loaded the rewarded video is preferred, as the first reward test shows.
    // Destroying it leaves the rewarded interstitial as the one that can answer the same call.
    Rewarded().rewardedAd->Destroy();
    int rewards = 0;
    Manager().Show_RewardedAds([&] { ++rewards; });
    EXPECT_EQ(OnScreen(), "RewardedInterstitial");
    Watch();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, NothingReadyLogsAndKeepsNoCallback) {
    // Only one frame has run, so the SDK has not been started and no format has an ad, although
    // the device is online.
    Build();
    testing::LogRecorder log;
    bool rewarded = false;
    Manager().Show_RewardedAds([&] { rewarded = true; });
    Manager().Show_InterstitialAds();
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].second, "Rewarded ad is not ready yet.");
    EXPECT_EQ(log.lines[1].second, "Interstitial ad is not ready yet.");
    // A callback left here would be paid by whichever rewarded ad is watched next, for a request
    // that showed nothing.
    EXPECT_FALSE(Manager()._RewardedCallback);
    EXPECT_FALSE(rewarded);
}

TEST_F(AdsManagerTest, ShowRequestsOfflineDoNothingAndLogNothing) {
    BuildLoaded();
    SetOnline(false);
    testing::LogRecorder log;
    // The ads are loaded, so the missing network alone stops the shows. An unchanged count means
    // that the SDK was not even asked.
    const size_t before = calls.size();
    Manager().Show_InterstitialAds();
    Manager().Show_RewardedAds([] {});
    EXPECT_EQ(calls.size(), before);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AdsManagerTest, AFullScreenAdPausesTheAppUntilItCloses) {
    BuildLoaded();
    Manager().Show_InterstitialAds();
    EXPECT_TRUE(AppLifecycle::isPaused());
    CloseEarly();
    EXPECT_FALSE(AppLifecycle::isPaused());
}

// ---------------------------------------------------------------------------
// App state.

TEST_F(AdsManagerTest, ReturningToTheForegroundShowsTheAppOpenAdAFrameLater) {
    BuildLoaded();
    AppLifecycle::SetInBackground(true);
    Frames(1);
    AppLifecycle::SetInBackground(false);
    Frames(1);
    // One frame after the return the ad must not be up yet; this check pins the delay, and the
    // next frame brings the ad.
    EXPECT_EQ(OnScreen(), "None");
    Frames(1);
    EXPECT_EQ(OnScreen(), "AppOpen");
}

TEST_F(AdsManagerTest, NoAppOpenAdAfterAnInterstitialImpressionUntilAFormatLoadsAgain) {
    BuildLoaded();
    // The reload after the close takes longer than the trip to the background.
    ads_sdk::FillModel slow = sdk().fillModel();
    slow.SetLatencyEverywhere(5.0);
    sdk().SetFillModel(slow);
    // This ad was loaded before the slow model was set, so it shows at once; the load that follows
    // its close takes the five seconds.
    Manager().Show_InterstitialAds();
    CloseEarly();
    EXPECT_TRUE(All_AdsManager::_AdShownCheckForAppOpen);
    AppLifecycle::SetInBackground(true);
    Frames(1);
    AppLifecycle::SetInBackground(false);
    // One frame more than the app-open ad needs in the test above, so its absence is not a matter
    // of waiting too briefly.
    Frames(3);
    EXPECT_EQ(OnScreen(), "None");
    EXPECT_TRUE(Calls("show", "AppOpen").empty());
    Advance(6.0);  // the interstitial has loaded again
    EXPECT_FALSE(All_AdsManager::_AdShownCheckForAppOpen);
    AppLifecycle::SetInBackground(true);
    Frames(1);
    AppLifecycle::SetInBackground(false);
    Frames(3);
    EXPECT_EQ(OnScreen(), "AppOpen");
}

TEST_F(AdsManagerTest, DestroyingTheManagerDropsEverySubscription) {
    BuildLoaded();
    // The menu sequence has already run in BuildLoaded, so this call must leave the single handler
    // as it is.
    Manager().InitAds_onMainMenu();
    EXPECT_EQ(sdk().appStateHandlerCount(), 1u);
    runtime->Destroy(&Manager().gameObject());
    Frames(1);
    EXPECT_EQ(sdk().appStateHandlerCount(), 0u);
    // A handler left behind would now be called for a manager that no longer exists.
    AppLifecycle::SetInBackground(true);
    Frames(1);
}

// ---------------------------------------------------------------------------
// Analytics.

TEST_F(AdsManagerTest, EventsReachTheFileInOrderAndAnOfflineEventIsLost) {
    Build();
    // No frame runs between these calls, so each event is kept or lost by the reachability at the
    // moment it is logged. Nothing is stored for later, hence the two lines in the file.
    Manager().LogEvent("velmora_lvl_1_start");
    SetOnline(false);
    Manager().LogEvent("velmora_lvl_1_fail");
    SetOnline(true);
    Manager().LogEvent("velmora_lvl_1_win");
    EXPECT_EQ(events, (std::vector<std::string>{"velmora_lvl_1_start", "velmora_lvl_1_win"}));
    std::ifstream in(dir / analytics_sdk::AnalyticsSdk::kEventsFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\"name\":\"velmora_lvl_1_start\"}\n{\"name\":\"velmora_lvl_1_win\"}\n");
}

TEST_F(AdsManagerTest, AThrowingAnalyticsCallIsLoggedAndStillNamed) {
    Build();
    analytics().ThrowOnLogEvent(true);
    testing::LogRecorder log;
    Manager().LogEvent("velmora_lvl_3_win");
    ASSERT_EQ(log.lines.size(), 2u);
    // rfind with position 0 is a prefix test: the text after the prefix is left open.
    EXPECT_EQ(log.lines[0].second.rfind("Exception Generated", 0), 0u);
    EXPECT_EQ(log.lines[1].second, "Logging an Event: velmora_lvl_3_win");
}

TEST_F(AdsManagerTest, AnUnavailableDependencyLeavesCollectionAsItWasAndNamesTheStatus) {
    // Switched off beforehand, so a manager that enabled collection in spite of the missing
    // dependency would be noticed.
    analytics().SetAnalyticsCollectionEnabled(false);
    analytics().SetDependencyResult(analytics_sdk::DependencyStatus::UnavailableMissing);
    testing::LogRecorder log;
    Build();
    Advance(1.0);
    EXPECT_EQ(Manager().dependencyStatus, analytics_sdk::DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(analytics().collectionEnabled());
    bool named = false;
    // The status name may stand in any line, so the wording and the order of the start-up messages
    // can change freely.
    for (const auto& [level, text] : log.lines)
        named = named || text.find("UnavailableMissing") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace velmora
