// The in-game screen's ads: the skip by a rewarded video, the interstitials
// of pause, next level, replay, the fail screen and the settings close, and
// the level events, over the real ads manager and the simulated SDKs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/all_ads_manager.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "scene_fixture.h"

namespace velmora {
namespace {

// Drives the in-game screen's handlers, reading from the simulated ads SDK which full-screen ad is
// up and from the analytics SDK which events were sent. A test starts with PlayWithAds, calls a
// handler on ui, then ends the ad by watching or closing it. Loading takes simulated time, so a
// further ad needs the clock advanced after the last one is closed.
class ScreenAdsTest : public testing::SceneFixture {
  protected:
    // Plays `count` one-car levels with every format loaded.
    void PlayWithAds(int count) {
        // Registered before Play, so that the start event of the first level lands in the list
        // too.
        runtime->Get<analytics_sdk::AnalyticsSdk>().AddEventListener(
            [this](const std::string& name) { events.push_back(name); });
        Play(testing::LevelsJson(testing::OneCarLevels(count)));
        All_AdsManager::Instance->InitAds_onMainMenu();
        Advance(1.0);
    }
    ads_sdk::AdsSdk& sdk() { return runtime->Get<ads_sdk::AdsSdk>(); }
    std::string OnScreen() {
        const ads_sdk::FullScreenAd* ad = sdk().adOnScreen();
        return ad ? std::string(ads_sdk::AdFormatName(ad->format())) : "None";
    }
    void Close() {
        sdk().ViewerClose();
        Frames(1);
    }

    std::vector<std::string> events;
};

// With four levels there is room to go wrong: one reward moves the index from 0 to 1, a second one
// that counted would reach 2, and the two extra seconds would show it.
TEST_F(ScreenAdsTest, AWatchedSkipVideoAdvancesExactlyOneLevelEvenIfItsRewardComesTwice) {
    PlayWithAds(4);
    sdk().SetDuplicateRewards(true);
    ui->SkipButton();
    ASSERT_EQ(OnScreen(), "Rewarded");
    // The button alone doesn't advance the level; the reward does.
    EXPECT_EQ(Current(), 0);
    sdk().ViewerWatch();
    Frames(1);
    EXPECT_EQ(Current(), 1);
    Advance(2.0);
    EXPECT_EQ(Current(), 1);
}

TEST_F(ScreenAdsTest, ASkipVideoClosedEarlyStaysOnTheLevel) {
    PlayWithAds(3);
    ui->SkipButton();
    ASSERT_EQ(OnScreen(), "Rewarded");
    Close();
    Advance(2.0);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(OnScreen(), "None");
}

TEST_F(ScreenAdsTest, TheLevelEventsNameTheLevelPlusOne) {
    PlayWithAds(3);
    ui->showLevelCOmplteDialog();
    ui->ShowGameFailPanel();
    EXPECT_EQ(events,
              (std::vector<std::string>{"velmora_lvl_1_start", "velmora_lvl_1_win", "velmora_lvl_1_fail"}));
    ui->ReplayLevelButton();
    EXPECT_EQ(events.back(), "velmora_lvl_1_start");
}

// The moments share one running game, so an ad must be closed and the next one loaded before the
// following handler is called.
TEST_F(ScreenAdsTest, PauseNextLevelReplayAndTheFailScreenShowAnInterstitial) {
    PlayWithAds(4);
    struct Moment {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Moment> moments{{"pause", [&] { ui->PauseGame(); }},
                                      {"next level", [&] { ui->NextLevelButton(); }},
                                      {"replay", [&] { ui->ReplayGameplay(); }},
                                      {"fail screen", [&] { ui->show_Level_Fail(); }},
                                      {"confirmation", [&] { ui->Show_InterstitialAD_ONYES(); }}};
    for (const Moment& m : moments) {
        m.act();
        EXPECT_EQ(OnScreen(), "Interstitial") << m.name;
        Close();
        Advance(1.0);  // the next one loads
    }
}

// Closes 1 and 2 show nothing and close 3 shows the ad; 4 to 6 repeat that. The count runs on to
// 6, so showing an ad doesn't reset it.
TEST_F(ScreenAdsTest, EveryThirdSettingsCloseShowsAnInterstitial) {
    PlayWithAds(2);
    std::vector<std::string> shown;
    for (int i = 1; i <= 6; ++i) {
        ui->cross_setting_ads();
        shown.push_back(OnScreen());
        if (OnScreen() != "None") {
            Close();
            Advance(1.0);
        }
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"None", "None", "Interstitial", "None", "None", "Interstitial"}));
    EXPECT_EQ(All_AdsManager::ShopPanel_Count, 6);
}

// The ads were set up while the network was there, so it is the lost network that stops the video.
TEST_F(ScreenAdsTest, TheGameRunsNoSkipWithoutTheNetwork) {
    PlayWithAds(2);
    DeviceInfo::SetReachability(NetworkReachability::NotReachable);
    ui->SkipButton();
    EXPECT_EQ(OnScreen(), "None");
    Advance(1.0);
    EXPECT_EQ(Current(), 0);
}

}  // namespace
}  // namespace velmora
