// The three banner managers: hidden loads, shows and hides with the app-open
// flag, retries, destroy and rotate, offline refreshes and test units.

#include <gtest/gtest.h>

#include "ads/adaptive_banner_ad_manager.h"
#include "ads/banner_ad_manager.h"
#include "ads/rect_banner_ad_manager.h"
#include "ads_fixture.h"

namespace velmora {
namespace {

using testing::AdsFixture;

// SetUp runs after the fixture's constructor, so its release setting replaces the development
// default before a test builds the managers.
class BannerManagersTest : public AdsFixture {
  protected:
    // Authored units, so the record shows which entry each load used.
    void SetUp() override { DeviceInfo::SetDevelopmentBuild(false); }

    static Banner_AdManager& Standard() { return *Banner_AdManager::Instance; }
    static AdaptiveBanner_AdManager& Adaptive() { return *AdaptiveBanner_AdManager::Instance; }
    static RectBanner_AdManager& Rect() { return *RectBanner_AdManager::Instance; }
    // The banner views the player sees, by unit.
    std::vector<std::string> OnScreenBanners() {
        // The units keep the order in which the SDK lists its views. The menu sequence requests
        // the adaptive strip before the standard one, which is why the expected lists begin with
        // "ad0".
        std::vector<std::string> units;
        for (const ads_sdk::BannerView* view : sdk().bannerViews())
            if (view->onScreen())
                units.push_back(view->unit());
        return units;
    }
};

TEST_F(BannerManagersTest, TheMenuSequenceLoadsAllThreeHiddenAndShowsOnlyStripsAlreadyLoaded) {
    BuildLoaded();
    // Half a second to fill: the last step's shows come before any load has ended.
    EXPECT_TRUE(OnScreenBanners().empty());
    // A show refused because its banner is still loading leaves the flag clear.
    EXPECT_FALSE(All_AdsManager::_AppOpenBannerControl);
    EXPECT_TRUE(Standard().isBannerAdLoaded);
    EXPECT_TRUE(Adaptive().isAdaptiveBannerAdLoaded);
    EXPECT_TRUE(Rect().isRectBannerAdLoaded);
    EXPECT_TRUE(Banner_AdManager::isSplashBannerAdLoaded);
    EXPECT_TRUE(AdaptiveBanner_AdManager::isAdaptiveBannerAdLoaded_onMainMenu);
    EXPECT_TRUE(RectBanner_AdManager::isRectBannerAdLoaded_Splash);
    EXPECT_EQ(Standard().bannerView->position(), ads_sdk::AdPosition::Bottom);
    EXPECT_EQ(Adaptive().bannerViewAdaptive->position(), ads_sdk::AdPosition::Top);
    EXPECT_EQ(Rect().bannerViewRect->size(), ads_sdk::AdSize::MediumRectangle());
}

TEST_F(BannerManagersTest, StripsThatFillWithinTheSequenceAreShownAtItsEnd) {
    ads_sdk::FillModel quick;
    // At 0.05 s a load ends before the sequence reaches its final shows. The rectangle fills as
    // well but is absent from the expected list, since the sequence shows only the strips.
    quick.SetLatencyEverywhere(0.05);
    sdk().SetFillModel(quick);
    BuildLoaded();
    EXPECT_EQ(OnScreenBanners(), (std::vector<std::string>{"ad0", "b0"}));
    EXPECT_TRUE(All_AdsManager::_AppOpenBannerControl);
}

TEST_F(BannerManagersTest, AShowBeforeAnyLoadOrOfflineShowsNothing) {
    Build();
    Standard().ShowBannerAd();
    EXPECT_FALSE(All_AdsManager::_AppOpenBannerControl);
    Standard().RequestBannerAd();
    // No load has ended yet, so the loaded flag is clear and the call is refused. In the rotation
    // test below the flag is still set from the old view, and the same call passes.
    Standard().ShowBannerAd();  // still loading
    EXPECT_TRUE(OnScreenBanners().empty());
    Advance(1.0);
    SetOnline(false);
    // The banner has filled by now, so only the missing network stops this show.
    Standard().ShowBannerAd();
    EXPECT_TRUE(OnScreenBanners().empty());
    SetOnline(true);
    Standard().ShowBannerAd();
    EXPECT_EQ(OnScreenBanners(), (std::vector<std::string>{"b0"}));
}

TEST_F(BannerManagersTest, DestroyAndRequestRotatesThroughTheUnitsAndTheOldFlagLetsTheNewViewShow) {
    BuildLoaded();
    // The menu sequence used the first units, so the passes load ad1 and b1, then ad2 and b2, then
    // wrap round to ad0 and b0.
    for (int refresh = 0; refresh < 3; ++refresh) {
        Adaptive().DestroyAdaptiveBannerAd();
        Standard().DestroyBannerAd();
        Adaptive().RequestAdaptiveBannerAd();
        Standard().RequestBannerAd();
        // Loading still: the flag is the old view's, so a show passes and the new view shows once filled.
        EXPECT_TRUE(Standard().isBannerAdLoaded);
        Standard().ShowBannerAd();
        Advance(1.0);
    }
    EXPECT_EQ(Units("load", "Banner"),
              (std::vector<std::string>{"ad0", "b0", "rb0", "ad1", "b1", "ad2", "b2", "ad0", "b0"}));
    // The rectangle is never refreshed, so "rb0" is loaded once and not destroyed. Each unit is
    // destroyed one pass after its load, which leaves the last pair alive.
    EXPECT_EQ(Units("destroy", "Banner"), (std::vector<std::string>{"ad0", "b0", "ad1", "b1", "ad2", "b2"}));
    // The new adaptive view waits hidden for a show; the standard one was asked for.
    EXPECT_EQ(OnScreenBanners(), (std::vector<std::string>{"b0"}));
}

TEST_F(BannerManagersTest, ARefreshWhileOfflineHidesAndKeepsTheViewAndTheRequestReturnsAtOnce) {
    BuildLoaded();
    Standard().ShowBannerAd();
    const ads_sdk::BannerView* before = Standard().bannerView.get();
    SetOnline(false);
    Standard().DestroyBannerAd();
    Standard().RequestBannerAd();
    Advance(1.0);
    // The same pointer and an unmoved count show that the offline destroy neither released the
    // view nor turned to the next unit. Otherwise the banner would be gone with no network to load
    // another.
    EXPECT_EQ(Standard().bannerView.get(), before);
    EXPECT_EQ(Standard()._bannerCount, 0);
    EXPECT_TRUE(before->hidden());
    EXPECT_TRUE(Calls("destroy", "Banner").empty());
    // These three are the menu sequence's own loads, one for each manager; the offline request
    // added none.
    EXPECT_EQ(Units("load", "Banner").size(), 3u);
    SetOnline(true);
    Advance(1.0);
    EXPECT_TRUE(before->hidden());  // until a screen asks
    Standard().ShowBannerAd();
    EXPECT_EQ(OnScreenBanners(), (std::vector<std::string>{"b0"}));
}

TEST_F(BannerManagersTest, LoadFailuresInARowRetryAfter2Then4Then8SecondsEachLeavingTheViewHidden) {
    ads_sdk::FillModel model;
    // Copied from the defaults so that only the fill rate differs and the failing unit keeps the
    // usual half second of latency.
    model.units["b0"] = model.defaults;
    model.units["b0"].fillRate = 0;
    sdk().SetFillModel(model);
    Build();
    Standard().RequestBannerAd();
    // Adds up to 15.7 s. Loads start at 0, 2.5, 7 and 15.5 s and the first three fail at 0.5, 3
    // and 7.5 s, so the fourth is still under way when the wait ends.
    Advance(0.5 + 2 + 0.5 + 4 + 0.5 + 8 + 0.2);
    const std::vector<testing::RecordedCall> loads = Calls("load", "Banner");
    const std::vector<testing::RecordedCall> failures = Calls("loadFailed", "Banner");
    ASSERT_EQ(loads.size(), 4u);
    ASSERT_GE(failures.size(), 3u);
    // 2 << i gives 2, 4 and 8, measured from each failure to the load that follows it.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(loads[i + 1].time - failures[i].time, 2 << i, 0.05) << "retry " << i + 1;
    // One hide for each of the four loads, so a retried banner cannot appear without a show.
    EXPECT_EQ(Calls("hide", "Banner").size(), 4u);
    EXPECT_FALSE(Standard().isBannerAdLoaded);
    EXPECT_EQ(Standard().bannerRetryAttempt, 3);
    // A fill resets the count.
    sdk().SetFillModel({});
    // The fourth load ends within this second and under the new model, so no further retry is
    // needed for the fill.
    Advance(1.0);
    EXPECT_TRUE(Standard().isBannerAdLoaded);
    EXPECT_EQ(Standard().bannerRetryAttempt, 0);
    EXPECT_TRUE(OnScreenBanners().empty());
}

TEST_F(BannerManagersTest, TheAppOpenFlagFollowsTheLastStandardOrRectangleMove) {
    BuildLoaded();
    struct Case {
        const char* moves;  // s/S hide/show standard, r/R hide/show rectangle, a/A adaptive
        bool flag;
    };
    // S and r set the flag, s and R clear it, and the adaptive moves leave it as it was. "RS" ends
    // on S and gives true; "SA" keeps the true that S left. The cases run on from one another
    // without a reset, because each holds a move that decides the flag.
    const Case cases[] = {
        {"RS", true}, {"sr", true}, {"SR", false}, {"rs", false}, {"SA", true}, {"sa", false},
    };
    for (const Case& c : cases) {
        for (const char* m = c.moves; *m; ++m) {
            switch (*m) {
                case 's':
                    Standard().HideBannerAd();
                    break;
                case 'S':
                    Standard().ShowBannerAd();
                    break;
                case 'r':
                    Rect().HideRectBannerAd();
                    break;
                case 'R':
                    Rect().ShowRectBannerAd();
                    break;
                case 'a':
                    Adaptive().HideAdaptiveBannerAd();
                    break;
                case 'A':
                    Adaptive().ShowAdaptiveBannerAd();
                    break;
            }
        }
        EXPECT_EQ(All_AdsManager::_AppOpenBannerControl, c.flag) << c.moves;
    }
}

TEST_F(BannerManagersTest, AnAppOpenAdHidesTheStandardBannerAndBringsItBack) {
    BuildLoaded();
    Adaptive().ShowAdaptiveBannerAd();
    Standard().ShowBannerAd();
    AppOpen().ShowAppOpenAd();
    // The adaptive strip stays up under the app-open ad; only the standard banner is taken down.
    EXPECT_EQ(OnScreenBanners(), (std::vector<std::string>{"ad0"}));
    CloseEarly();
    Frames(1);  // the closed work is deferred to the next frame
    EXPECT_EQ(OnScreenBanners(), (std::vector<std::string>{"ad0", "b0"}));

    // Under the rectangle the standard banner is hidden and the flag clear: it comes back after the ad.
    Standard().HideBannerAd();
    Rect().ShowRectBannerAd();
    // Gives the closed app-open ad time to be replaced, since the second show needs a loaded one.
    Advance(1.0);
    AppOpen().ShowAppOpenAd();
    CloseEarly();
    Frames(1);
    EXPECT_EQ(OnScreenBanners(), (std::vector<std::string>{"ad0", "b0", "rb0"}));
}

TEST_F(BannerManagersTest, TestModeUsesTheBannerTestUnitForAllThree) {
    // Undoes this fixture's SetUp before the managers are built. All three report the format
    // "Banner", so one query covers their loads.
    DeviceInfo::SetDevelopmentBuild(true);
    BuildLoaded();
    EXPECT_EQ(Units("load", "Banner"), (std::vector<std::string>(3, ads_sdk::kTestBannerUnit)));
}

TEST_F(BannerManagersTest, TheReconnectSequenceReloadsOnlyBannersThatHaveNotLoaded) {
    ads_sdk::FillModel model;
    model.units["rb0"] = model.defaults;
    model.units["rb0"].fillRate = 0;
    sdk().SetFillModel(model);
    BuildLoaded();
    sdk().SetFillModel({});
    SetOnline(false);
    Frames(1);
    Advance(6.0);
    // Six seconds offline take the run past the reconnect cooldown. Clearing the record then
    // leaves only the loads that the returning network causes.
    calls.clear();
    SetOnline(true);
    Advance(2.0);
    // The unit is "rb0" again: the failed view was not destroyed, so the rectangle has not moved
    // on to its next unit.
    EXPECT_EQ(Units("load", "Banner"), (std::vector<std::string>{"rb0"}));
}

}  // namespace
}  // namespace velmora
