// One scripted session over the real Game scene, with every coin movement
// heard on its way into "totalcash": a won level, its coins doubled through a
// video, the menu's free coins, the free spin wheel and purchases in the store.
// The balance at the end is the start plus every credit and debit heard.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ads/all_ads_manager.h"
#include "level/coin_balance.h"
#include "level/stored_keys.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "presentation/menu_manager.h"
#include "rewards/wheel_manager.h"
#include "scene_fixture.h"

namespace velmora {
namespace {

struct Movement {
    std::string what;
    int64_t amount;
};

class CoinLedgerTest : public testing::SceneFixture {
  protected:
    CoinLedgerTest() {
        CoinBalance::SetListener([this](std::string_view what, int64_t amount) {
            heard.push_back({std::string(what), amount});
        });
    }
    ~CoinLedgerTest() override { CoinBalance::SetListener(nullptr); }

    ads_sdk::AdsSdk& sdk() { return runtime->Get<ads_sdk::AdsSdk>(); }
    void Watch() {
        ASSERT_NE(sdk().adOnScreen(), nullptr);
        sdk().ViewerWatch();
        Frames(1);
    }
    void Click(const std::string& name) {
        Button* button = FindButtonByName(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->Click()) << name;
    }
    // Advances until `done`, at most `seconds`.
    template <typename Done>
    bool AdvanceUntil(Done done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }
    int Cash() { return prefs().GetInt(StoredKeys::kTotalCash); }

    std::vector<Movement> heard;
};

TEST_F(CoinLedgerTest, TheBalanceIsTheStartPlusEveryCreditAndDebitOfASession) {
    Load(testing::LevelsJson(testing::OneCarLevels(3)));
    prefs().SetInt(StoredKeys::kTotalCash, 40);
    const int start = 40;
    StartGameScene();
    Advance(1.6);
    ui = runtime->FindObjectOfType<GameUIController>();
    All_AdsManager::Instance->InitAds_onMainMenu();
    Advance(1.0);

    // A won level, its coins doubled through a video.
    Swipe(LevelObjectsSpawner::GetCar(0), {0, 100});
    ASSERT_TRUE(AdvanceUntil([&] { return ui->level_win_Ad_Pannel->activeInHierarchy(); }, 15));
    Advance(1.1);
    Click("DoublelevelCashFunction");
    Watch();
    Click("NextButton");
    Advance(1.0);

    // Home, the menu's free coins, a free spin of the wheel.
    Click("PauseButton");
    // The pause's interstitial, closed.
    if (sdk().adOnScreen()) {
        sdk().ViewerClose();
        Frames(1);
    }
    Click("PauseHomeButton");
    Advance(1.0);
    Click("FreeCoins_Clicked");
    Watch();
    Click("ShowWheelCanvas");
    Click("spin");
    WheelManager* wheel = runtime->FindObjectOfType<WheelManager>();
    ASSERT_TRUE(AdvanceUntil([&] { return !wheel->spinning(); }, 6));
    Advance(0.8);
    Click("OkWin");
    Click("ShowMenuCanvas");

    // Purchases: a smoke colour, and the taxi skin when the coins reach it.
    Click("ShowShopCanvas");
    Click("StoreTab_Smoke");
    Click("Smoke_1");
    Click("StoreTab_Cars");
    if (Cash() >= 300)
        Click("CarSkin_2");
    Click("CloseShopCanvas");

    int64_t sum = start;
    std::set<std::string> kinds;
    for (const Movement& m : heard) {
        sum += m.amount;
        kinds.insert(m.what);
    }
    EXPECT_EQ(Cash(), sum);
    for (const char* kind : {"win", "double level coins", "free coins", "wheel", "purchase"})
        EXPECT_TRUE(kinds.count(kind)) << "no " << kind << " was heard";
    EXPECT_EQ(prefs().GetInt("Smoke_Unlocked1"), 1);
}

}  // namespace
}  // namespace velmora
