// The ad placement, moment by moment: each screen moment is played on the real
// game scene with every format loaded, and the calls the ads SDK records
// (banner shows, hides, destroys and loads, full-screen shows) are compared
// with the placement's, in order. A moment that turns the play screen or a
// menu screen on also runs that screen's own arrangement, where it happens.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/all_ads_manager.h"
#include "level/level_controller.h"
#include "level/stored_keys.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "presentation/menu_manager.h"
#include "scene_fixture.h"

namespace velmora {
namespace {

// S standard, A adaptive, R rectangle; I interstitial, V rewarded video.
const std::vector<std::string> kPlayScreen{"show S", "hide R", "hide A"};
const std::vector<std::string> kMenuScreen{"show S", "show A", "hide R"};
// This leaves the same banners up as kMenuScreen, A and S shown and R hidden, but in another
// order. Calls are compared in order, so the two lists can't stand in for each other.
const std::vector<std::string> kPlayLayout{"show A", "hide R", "show S"};

// Takes `first` by value, so joining lists leaves the shared constants as they are. Repeats are
// kept: Then(kPlayScreen, kPlayLayout) is show S, hide R, hide A, show A, hide R, show S, with
// "hide R" twice, because both arrangements really make that call.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class PlacementTableTest : public testing::SceneFixture {
  protected:
    void SetUp() override {
        Play(testing::LevelsJson(testing::OneCarLevels(8)));
        Advance(1.0);
        sdk().AddCallListener([this](const ads_sdk::AdsSdk::Call& c) {
            // What is left for a banner after this filter is what the placement asks of it:
            // create, load, show, hide and destroy. Full-screen formats are noted only when shown,
            // so their loading between moments never enters the list.
            if (c.format == "Banner" && c.event != "loaded" && c.event != "impression" && c.event != "paid")
                calls.push_back(c.event + " " + Kind(c.unit));
            else if (c.event == "show" && c.format == "Interstitial")
                calls.push_back("show I");
            else if (c.event == "show" && c.format == "Rewarded")
                calls.push_back("show V");
        });
    }
    // A unit whose name holds neither word counts as the standard banner, so a new banner format
    // needs its own test here or its calls will read as S.
    static std::string Kind(const std::string& unit) {
        if (unit.find("adaptive") != std::string::npos)
            return "A";
        return unit.find("rectangle") != std::string::npos ? "R" : "S";
    }
    ads_sdk::AdsSdk& sdk() { return runtime->Get<ads_sdk::AdsSdk>(); }

    std::vector<std::string> calls;
};

TEST_F(PlacementTableTest, EveryMomentMakesTheCallsOfThePlacementInOrder) {
    MenuManager& menu = *MenuManager::instance;
    // One row of the table. The flags are checked only when rectangleFlag is 0 or 1, so a row that
    // sets adaptiveFlag has to set rectangleFlag too.
    struct Moment {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expected;
        int rectangleFlag = -1, adaptiveFlag = -1;  // -1: unchanged
    };
    // The rows form one continuous session: each moment starts from the screen, the flags and the
    // loaded ads that the row before it left behind. Moving or removing a row can therefore change
    // what later rows should expect.
    const std::vector<Moment> moments{
        {"pause", [&] { ui->PauseGame(); }, {"show A", "hide S", "show R", "show I"}, 1, 0},
        {"resume", [&] { ui->ResumeGame(); }, Then(kPlayScreen, kPlayLayout), 0, 1},
        {"in-game settings opened", [&] { ui->ShowSettingPanel(); }, {"show A", "show R", "hide S"}},
        {"in-game settings closed", [&] { ui->cross_setting_ads(); }, kPlayLayout, 0, 1},
        {"level-complete dialog", [&] { ui->showLevelCOmplteDialog(); }, {"show A", "show S"}, 1, 0},
        {"win panel", [&] { ui->show_levelWin_Pannel(); }, {"hide S", "show A", "show R"}},
        {"next level", [&] { ui->NextLevelButton(); }, Then(Then(kPlayScreen, kPlayLayout), {"show I"}), 0,
         1},
        {"fail panel with its offer", [&] { ui->ShowGameFailPanel(); }, {"show A", "show S"}, 1, 0},
        {"level-fail panel", [&] { ui->show_Level_Fail(); }, {"show I", "show R", "hide S", "show A"}},
        {"replay level", [&] { ui->ReplayLevelButton(); }, Then(kPlayScreen, kPlayLayout), 0, 1},
        {"replay", [&] { ui->ReplayGameplay(); }, Then(Then(kPlayScreen, {"show I"}), kPlayLayout), 0, 1},
        {"skip level",
         [&] {
             // The button puts the rewarded video up, which gives "show V". The play screen's
             // calls follow only after the viewer has watched it, so the watching and a frame
             // belong to this moment.
             ui->SkipButton();
             sdk().ViewerWatch();
             Frames(1);
         },
         Then(Then({"show V"}, kPlayScreen), {"hide R"})},
        {"back to the menu", [&] { ui->loadHome(); }, Then(Then(kPlayScreen, kMenuScreen), kPlayLayout), 0,
         1},
        {"menu settings opened", [&] { menu.ShowSettingsCanvas(); }, {"show A", "show R", "hide S"}},
        {"menu settings closed", [&] { menu.cross_setting_ads(); }, Then(kPlayLayout, {"show I"}), 0, 1},
        {"exit dialog opened", [&] { menu.Exit_btn(); }, {"show A", "hide S", "show R"}, 1, 0},
        {"exit dialog declined", [&] { menu.no_btn(); }, Then(kMenuScreen, kPlayLayout), 0, 1},
        {"start-up popup closed", [&] { menu.cros_popup(); }, {"show A", "show S", "show I"}},
        {"play screen", [&] { menu.ShowGamePlayCanvas(); }, kPlayScreen},
        {"fifth win",
         [&] {
             // With four levels already counted, this finish is the fifth. The car is reported
             // finished directly, without driving it out. Banners A and S are then rebuilt and
             // left hidden, while R gets no call.
             prefs().SetInt(StoredKeys::kLevelCount, 4);
             LevelController::MovableFinished(LevelObjectsSpawner::GetCar(0));
         },
         {"destroy A", "destroy S", "create A", "load A", "hide A", "create S", "load S", "hide S"}},
    };
    for (const Moment& moment : moments) {
        // Drops whatever was recorded during the previous row's closing wait, so a row answers
        // only for calls made inside its own act().
        calls.clear();
        moment.act();
        // A mismatch doesn't stop the loop, so one run reports every row that differs, by name.
        EXPECT_EQ(calls, moment.expected) << moment.name;
        if (moment.rectangleFlag >= 0) {
            EXPECT_EQ(All_AdsManager::rectangle_banner, moment.rectangleFlag == 1) << moment.name;
            EXPECT_EQ(All_AdsManager::banner_adaptive, moment.adaptiveFlag == 1) << moment.name;
        }
        // Whatever it showed is closed, and the next full-screen ad loads.
        sdk().ViewerClose();
        Advance(1.5);
    }
}

}  // namespace
}  // namespace velmora
