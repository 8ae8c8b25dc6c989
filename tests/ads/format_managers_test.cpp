// The full-screen format managers: unit rotation, retries, the app-open
// ad's expiry, load failures and test units.

#include <gtest/gtest.h>

#include <chrono>

#include "ads_fixture.h"
#include "platform/device/wall_clock.h"
#include "support/log_recorder.h"

namespace velmora {
namespace {

using testing::AdsFixture;

// Drives the full-screen ad managers through the fixture's SDK and checks the loads it recorded,
// the managers' flags and the lines they logged. A test first sets what has to be in place before
// the managers exist (units, development build, fill model, network), then calls Build or
// BuildLoaded, and then alternates shows with Frames or Advance so that callbacks and retries get
// time to run. The two helpers show an ad, close it and let a second pass, because the next show
// needs the replacement to have loaded. SetUp turns the development build off, and the tests that
// want test units turn it on again before building.
class FormatManagersTest : public AdsFixture {
  protected:
    // Authored units, so the record shows which entry each load used.
    void SetUp() override { DeviceInfo::SetDevelopmentBuild(false); }

    // Shows the interstitial, closes it, and waits for the next one to load.
    void ShowAndCloseInterstitial() {
        Interstitial().ShowInterstitialAd();
        CloseEarly();
        Advance(1.0);
    }
    void ShowAndCloseAppOpen() {
        AppOpen().ShowAppOpenAd();
        CloseEarly();
        Advance(1.0);
    }
};

TEST_F(FormatManagersTest, InterstitialLoadsUseEntries0Then1And2InTurn) {
    BuildLoaded();
    for (int i = 0; i < 4; ++i)
        ShowAndCloseInterstitial();
    // Four shows give five loads, since BuildLoaded makes the first one with i0. After that the
    // index moves between 1 and 2, so i0 is not used again.
    EXPECT_EQ(Units("load", "Interstitial"), (std::vector<std::string>{"i0", "i1", "i2", "i1", "i2"}));
}

TEST_F(FormatManagersTest, AnInterstitialListOfOneStaysOnItsOnlyEntry) {
    // The units are replaced before BuildLoaded, so the first load already uses the short list.
    // With one entry there is no index 1 to move on to, and the rotation has to stay at 0.
    settings.interstitial.units = {"only"};
    BuildLoaded();
    ShowAndCloseInterstitial();
    ShowAndCloseInterstitial();
    EXPECT_EQ(Units("load", "Interstitial"), (std::vector<std::string>{"only", "only", "only"}));
    // The recorded unit proves a request and nothing more; this proves that the ad from the third
    // request is ready to show.
    EXPECT_TRUE(Interstitial().interstitialAd->CanShowAd());
}

TEST_F(FormatManagersTest, AppOpenLoadsWrapToTheFirstEntryAndRewardedAlwaysUsesItsOwn) {
    BuildLoaded();
    for (int i = 0; i < 3; ++i)
        ShowAndCloseAppOpen();
    // Three entries and four loads: a0 at build time, then a1 and a2, and the third close wraps
    // round to a0.
    EXPECT_EQ(Units("load", "AppOpen"), (std::vector<std::string>{"a0", "a1", "a2", "a0"}));
    for (int i = 0; i < 2; ++i) {
        Manager().Show_RewardedAds([] {});
        // The rewarded ad is watched to its end here, not closed early. Two shows plus the load at
        // build time make the three r0 entries below.
        Watch();
        Advance(1.0);
    }
    EXPECT_EQ(Units("load", "Rewarded"), (std::vector<std::string>{"r0", "r0", "r0"}));
}

// Attempt n waits 2^n seconds, so attempt 6 gives 64, and attempt 7 stays at 64 where doubling
// would give 128. Powers of two are exact in a float, which is why plain equality works here.
TEST(RetryDelay, DoublesFromTwoSecondsUpToSixtyFour) {
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int attempt = 1; attempt <= 7; ++attempt)
        EXPECT_EQ(FullScreenAdManager::RetryDelay(attempt), expected[attempt - 1]) << "attempt " << attempt;
}

TEST_F(FormatManagersTest, ShowFailuresInARowRetryAfterGrowingDelaysAndALoadResetsTheCount) {
    BuildLoaded();
    // Three shows of the same ad fail before any retry has loaded.
    std::vector<double> failedAt;
    for (int i = 0; i < 3; ++i) {
        sdk().FailNextShow(ads_sdk::MakeError(ads_sdk::ErrorCode::kInternal));
        Interstitial().ShowInterstitialAd();
        // The frames let the failure reach the manager before its time is noted; the delays below
        // are measured from that moment.
        Frames(2);
        failedAt.push_back(runtime->time().unscaledTime());
    }
    EXPECT_FALSE(Interstitial().isInterstitialAdLoaded);
    EXPECT_EQ(Interstitial().interstitialRetryAttempt, 3);
    const size_t before = Calls("load", "Interstitial").size();
    // Still short of the first two-second delay, so no retry may have loaded yet.
    Advance(1.9);
    EXPECT_EQ(Calls("load", "Interstitial").size(), before);
    // This makes 8.9 s since the third failure, enough for its eight-second delay to run out as
    // well.
    Advance(7.0);
    const std::vector<testing::RecordedCall> loads = Calls("load", "Interstitial");
    // Each of the three failures has its own pending retry. A later failure does not cancel or
    // replace an earlier one, so three loads arrive.
    ASSERT_EQ(loads.size(), before + 3);
    // Delays count from the failure that caused them: 2, 4 and 8 s for attempts 1, 2 and 3. The
    // first load resets the count, yet the two retries still waiting keep the delay they were
    // given. The 0.05 s allows for retries that fire on a frame.
    EXPECT_NEAR(loads[before].time - failedAt[0], 2.0, 0.05);
    EXPECT_NEAR(loads[before + 1].time - failedAt[1], 4.0, 0.05);
    EXPECT_NEAR(loads[before + 2].time - failedAt[2], 8.0, 0.05);
    EXPECT_EQ(Interstitial().interstitialRetryAttempt, 0);
    EXPECT_TRUE(Interstitial().isInterstitialAdLoaded);
}

TEST_F(FormatManagersTest, ALoadErrorIsLoggedAndNotRetried) {
    DeviceInfo::SetDevelopmentBuild(true);
    ads_sdk::FillModel empty;
    // The empty fill model goes in before BuildLoaded, because the load that has to fail happens
    // during that call. The recorder is also created first, so that it catches the line.
    empty.SetFillRateEverywhere(0);
    sdk().SetFillModel(empty);
    testing::LogRecorder log;
    BuildLoaded();
    // Ten seconds would cover retries after 2 s and then 4 s, so a single recorded load shows that
    // a load error does not take the retry path of a show error.
    Advance(10.0);
    EXPECT_EQ(Calls("load", "Interstitial").size(), 1u);
    EXPECT_FALSE(Interstitial().isInterstitialAdLoaded);
    EXPECT_TRUE(log.Logged("Interstitial ad failed to load an ad with error : Code: 3, Message: No fill."));
}

TEST_F(FormatManagersTest, OfflineOrLowMemoryRequestsWriteTheirFirstLineOnly) {
    DeviceInfo::SetDevelopmentBuild(true);
    SetOnline(false);
    Build();
    testing::LogRecorder log;
    Interstitial().RequestAndLoadInterstitialAd();
    SetOnline(true);
    // The network is back on by now, so memory alone stops this request. The override equals
    // RAM_CHECK exactly, which shows that the limit itself still counts as too low.
    DeviceInfo::SetSystemMemoryOverride(Rewarded().RAM_CHECK);
    Rewarded().RequestAndLoadRewardedAd();
    // Exactly two lines means that neither refusal logs a reason. The recorder starts after Build
    // to keep the lines of building out of the count.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].second, "Requesting Interstitial ad.");
    EXPECT_EQ(log.lines[1].second, "Requesting Rewarded ad.");
    EXPECT_TRUE(Calls("load").empty());
}

TEST_F(FormatManagersTest, AStaleAppOpenAdIsNotShownNorReplaced) {
    DeviceInfo::SetDevelopmentBuild(true);
    BuildLoaded();
    ASSERT_TRUE(AppOpen().isAppOpenAdLoaded);
    // One second past the four-hour limit. The wall clock moves without running any frames, so the
    // ad's age is the one thing that changes before the show.
    WallClock::Advance(std::chrono::hours(4) + std::chrono::seconds(1));
    testing::LogRecorder log;
    AppOpen().ShowAppOpenAd();
    EXPECT_EQ(OnScreen(), "None");
    EXPECT_TRUE(log.Logged("App open ad is not ready yet."));
    Advance(2.0);
    // The one load is the one from BuildLoaded: refusing a stale ad does not request a fresh one.
    EXPECT_EQ(Calls("load", "AppOpen").size(), 1u);
}

TEST_F(FormatManagersTest, AnAppOpenAdJustShortOfFourHoursStillShows) {
    BuildLoaded();
    // Five seconds inside the limit. Together with the test above, this holds the expiry close to
    // four hours from both sides.
    WallClock::Advance(std::chrono::hours(4) - std::chrono::seconds(5));
    AppOpen().ShowAppOpenAd();
    EXPECT_EQ(OnScreen(), "AppOpen");
}

TEST_F(FormatManagersTest, TestModeReplacesEveryUnitIncludingTheFloor) {
    DeviceInfo::SetDevelopmentBuild(true);
    Build();
    // Replacing the units keeps the length of the lists: three interstitial entries, all with the
    // same test unit, so the rotation still has three places to step through.
    EXPECT_EQ(Interstitial().interstitialAdUnitIDs,
              std::vector<std::string>(3, ads_sdk::kTestInterstitialUnit));
    EXPECT_EQ(Interstitial().IntersetialFloringId, ads_sdk::kTestInterstitialUnit);
    EXPECT_EQ(Rewarded().rewardedAdUnitIDs, std::vector<std::string>{ads_sdk::kTestRewardedUnit});
    EXPECT_EQ(RewardedInterstitial().interstitialAdUnitIDs,
              std::vector<std::string>{ads_sdk::kTestRewardedInterstitialUnit});
    EXPECT_EQ(AppOpen().appOpenAdUnitIDs, std::vector<std::string>(3, ads_sdk::kTestAppOpenUnit));
}

TEST_F(FormatManagersTest, AnInterstitialImpressionSetsTheAppOpenCheckAndAShowFailureClearsIt) {
    BuildLoaded();
    Interstitial().ShowInterstitialAd();
    Frames(1);
    EXPECT_TRUE(All_AdsManager::_AdShownCheckForAppOpen);
    CloseEarly();
    Advance(1.0);
    EXPECT_FALSE(All_AdsManager::_AdShownCheckForAppOpen);  // the next one loaded
    // Set by hand, because the flag is already false at this point and the last expectation would
    // pass without the failure clearing anything.
    All_AdsManager::_AdShownCheckForAppOpen = true;
    sdk().FailNextShow(ads_sdk::MakeError(ads_sdk::ErrorCode::kInternal));
    Interstitial().ShowInterstitialAd();
    Frames(2);
    EXPECT_FALSE(All_AdsManager::_AdShownCheckForAppOpen);
}

}  // namespace
}  // namespace velmora
