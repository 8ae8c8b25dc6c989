// The two wheels and the coin top-up that pays the prize wheel.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "coins_fixture.h"
#include "platform/core/transform.h"
#include "rewards/coinsadd.h"
#include "rewards/demo.h"
#include "rewards/wheel_manager.h"

namespace velmora {
namespace {

using testing::CoinsFixture;

// Checks two wheels against the coins they leave in the preference store. The first tests take the
// eight-sector wheel's arithmetic on its own: coins per sector, sector from angle, and the order
// of its times. WheelManagerTest then spins it frame by frame, reads the resting sector from the
// spinner's own angle and compares the payment with that sector. DemoTest builds on CoinsaddTest,
// so the prize wheel has a Coinsadd object to pay through and 70 coins already stored.
TEST(SpinWheelTest, SectorsPayTheirCoins) {
    // SectorAt numbers the sectors 1 to 8, so entries 0 and 9 stand for numbers just off the wheel
    // and pay nothing.
    const int coins[] = {0, 100, 500, 100, 100, 200, 100, 200, 300, 0};
    for (int sector = 0; sector <= 9; ++sector)
        EXPECT_EQ(WheelManager::SectorCoins(sector), coins[sector]) << "sector " << sector;
    EXPECT_EQ(WheelManager::SectorCoins(-1), 0);
}

TEST(SpinWheelTest, TheSectorIsTheEighthOfTheTurnThePointerIsIn) {
    SpinWheel wheel;
    // Each sector is 45 degrees wide and includes its lower edge: 180 / 45 = 4 gives sector 5.
    // Angles outside one turn wrap round, so -10 counts as 350 and lands in sector 8, and 725
    // counts as 5 and lands in sector 1.
    const std::pair<float, int> cases[] = {{0, 1},      {44.9f, 1}, {45, 2},  {180, 5},
                                           {359.9f, 8}, {360, 1},   {-10, 8}, {725, 1}};
    for (auto [angle, sector] : cases)
        EXPECT_EQ(wheel.SectorAt(angle), sector) << angle;
}

TEST(SpinWheelTest, TimeSettersKeepTheTimesInOrder) {
    SpinWheel wheel;
    // A refused value leaves the old one standing and is not clamped, which is why a maximum of
    // 1.9 leaves 4 and not 2. A maximum equal to the minimum is accepted.
    wheel.setSlowingTime(2);  // not below 4 - 2
    EXPECT_FLOAT_EQ(wheel.timeToSlow, 1);
    wheel.setSlowingTime(1.5f);
    EXPECT_FLOAT_EQ(wheel.timeToSlow, 1.5f);
    wheel.setMaxTime(1.9f);  // below minTime
    EXPECT_FLOAT_EQ(wheel.maxTime, 4);
    wheel.setMinTime(4.1f);  // above maxTime
    EXPECT_FLOAT_EQ(wheel.minTime, 2);
    wheel.setMaxTime(2);
    wheel.setMinTime(2);
    EXPECT_FLOAT_EQ(wheel.maxTime, 2);
    EXPECT_FLOAT_EQ(wheel.minTime, 2);
}

class WheelManagerTest : public CoinsFixture {
  protected:
    WheelManagerTest() {
        GameObject& o = Object("WheelManager");
        spinner = &Object("Spinner", &o);
        popup = &Object("win", &o);
        popup->SetActive(false);
        manager = &o.AddComponent<WheelManager>();
        manager->_Spinner = spinner;
        manager->totalcashStr = StoredKeys::kTotalCash;
        manager->text = &TextOn("text");
        manager->winT = &TextOn("winT");
        manager->win = popup;
        manager->spin = &Object("spin", &o).AddComponent<Button>();
        Frames(1);
    }
    // Spins to rest and returns the sector the spinner stopped in.
    int SpinToRest() {
        manager->Spin();
        EXPECT_TRUE(manager->spinning());
        EXPECT_FALSE(manager->spin->interactable);
        // At 60 frames a second this allows 8 s, twice the wheel's longest spin, so a wheel that
        // never stops fails the test and does not hang it.
        for (int i = 0; i < 60 * 8 && manager->spinning(); ++i)
            Frames(1);
        EXPECT_FALSE(manager->spinning());
        return manager->wheel.SectorAt(spinner->transform().localEulerAngles().z);
    }

    GameObject* spinner = nullptr;
    GameObject* popup = nullptr;
    WheelManager* manager = nullptr;
};

TEST_F(WheelManagerTest, ASpinPaysItsSectorOnceAndShowsThePopupLater) {
    SetCash(40);
    const int sector = SpinToRest();
    const int coins = WheelManager::SectorCoins(sector);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(Cash(), 40 + coins);
    EXPECT_EQ(manager->money, coins);
    EXPECT_EQ(manager->text->text, std::to_string(coins));
    EXPECT_EQ(manager->winT->text, std::to_string(coins));
    EXPECT_FALSE(popup->activeSelf());
    Advance(0.75);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(Cash(), 40 + coins);  // paid once, not every frame after
    EXPECT_FALSE(manager->spin->interactable);
    manager->OkWin();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(manager->spin->interactable);
}

TEST_F(WheelManagerTest, TwoSpinsAddUpOnTheBalanceAndTheWheelsCount) {
    const int first = WheelManager::SectorCoins(SpinToRest());
    Advance(0.75);
    manager->OkWin();
    const int second = WheelManager::SectorCoins(SpinToRest());
    // The scratch store starts empty, so the balance is just the two wins; money is a running
    // total and not the last win.
    EXPECT_EQ(Cash(), first + second);
    EXPECT_EQ(manager->money, first + second);
}

TEST_F(WheelManagerTest, ASpinLastsBetweenItsShortestAndLongestTimeAtAnyFrameRate) {
    for (float dt : {1.0f / 20, 1.0f / 60, 1.0f / 144}) {
        manager->Spin();
        float seconds = 0;
        while (manager->spinning() && seconds < 10) {
            Frames(1, dt);
            seconds += dt;
        }
        EXPECT_GE(seconds, manager->wheel.minTime) << dt;
        // A spin is seen to end only on a frame, so it may overrun by one: at 20 frames a second
        // the limit is 4 + 0.05 + 0.02 s, the last part being slack.
        EXPECT_LE(seconds, manager->wheel.maxTime + dt + 0.02f) << dt;
        Advance(0.75);
        manager->OkWin();
    }
}

TEST_F(WheelManagerTest, ASpinAskedForWhileTheWheelTurnsIsIgnored) {
    manager->Spin();
    Frames(10);
    manager->Spin();
    for (int i = 0; i < 60 * 8 && manager->spinning(); ++i)
        Frames(1);
    Advance(1.0);
    EXPECT_EQ(Cash(), manager->money);
    // One sector's coins only: a second spin that had paid as well would put the balance above
    // this.
    EXPECT_EQ(Cash(),
              WheelManager::SectorCoins(manager->wheel.SectorAt(spinner->transform().localEulerAngles().z)));
}

class CoinsaddTest : public CoinsFixture {
  protected:
    CoinsaddTest() {
        coins = &Object("Coinsadd").AddComponent<Coinsadd>();
        coins->_Coins = &TextOn("_Coins");
        // Stored before the first frame, because the text is expected to show 70 from the start.
        SetCash(70);
        Frames(1);
    }
    Coinsadd* coins = nullptr;
};

TEST_F(CoinsaddTest, OnlyAPositiveAmountIsAdded) {
    EXPECT_EQ(Coinsadd::instance, coins);
    EXPECT_EQ(coins->_Coins->text, "70");
    for (int amount : {0, -5}) {
        coins->AddCoins(amount);
        EXPECT_EQ(Cash(), 70) << amount;
    }
    EXPECT_EQ(log.Count("Attempted to add non-positive amount of coins."), 2);
    coins->AddCoins(30);
    EXPECT_EQ(Cash(), 100);
    EXPECT_TRUE(log.Logged("Added 30 coins. Total coins: 100"));
    EXPECT_EQ(coins->_Coins->text, "100");
    // The callback takes no amount and adds 50 to the 100 already there.
    coins->_CoinsCallback();
    EXPECT_EQ(Cash(), 150);
}

class DemoTest : public CoinsaddTest {
  protected:
    void Build(std::vector<PrizeWheelPiece> pieces) {
        GameObject& o = Object("Demo");
        demo = &o.AddComponent<Demo>();
        demo->prizeWheel = std::make_unique<PrizeWheel>(std::move(pieces));
        demo->uiSpinButton = &Object("uiSpinButton", &o).AddComponent<Button>();
        demo->uiSpinButtonText = &TextOn("uiSpinButtonText");
        demo->spinning_PANNEL = &Object("spinning_PANNEL", &o);
        demo->win_Pannel = &Object("win_Pannel", &o);
        demo->spinning_PANNEL->SetActive(false);
        demo->win_Pannel->SetActive(false);
        demo->PRIZEText = &TextOn("PRIZEText");
        demo->wheelFace = &Object("Face", &o).transform();
        Frames(1);
    }
    Demo* demo = nullptr;
};

TEST_F(DemoTest, TheRewardSpinsTheWheelAndPaysThePieceItStopsOn) {
    // Only the second piece has a third number above 0, and the test counts on the wheel stopping
    // there: 70 + 250 = 320.
    Build({{"50", 50, 0}, {"250", 250, 100}, {"10", 10, 0}});
    demo->Rewarded_Spin();
    EXPECT_FALSE(demo->uiSpinButton->interactable);
    EXPECT_EQ(demo->uiSpinButtonText->text, "Spinning...");
    EXPECT_TRUE(demo->spinning_PANNEL->activeSelf());
    Advance(2.0);
    EXPECT_EQ(Cash(), 70);
    Advance(2.1);
    EXPECT_EQ(Cash(), 320);
    EXPECT_EQ(demo->PRIZEText->text, "250");
    EXPECT_TRUE(demo->win_Pannel->activeSelf());
    EXPECT_FALSE(demo->spinning_PANNEL->activeSelf());
    EXPECT_TRUE(demo->uiSpinButton->interactable);
    EXPECT_EQ(demo->uiSpinButtonText->text, "Spin Now");
    // The face rests with the piece under the pointer: the drawn pieces run
    // clockwise from the top, and a turn of z brings the one at z there.
    EXPECT_EQ(static_cast<int>(demo->wheelFace->localEulerAngles().z / 120.0f), 1);
    Advance(3.0);
    EXPECT_FALSE(demo->win_Pannel->activeSelf());
    EXPECT_EQ(Cash(), 320);
}

TEST_F(DemoTest, APieceOfNoCoinsShowsTheWinPanelAndPaysNothing) {
    Build({{"Try again", 0, 100}, {"100", 100, 0}});
    demo->Rewarded_Spin();
    Advance(4.1);
    EXPECT_TRUE(demo->win_Pannel->activeSelf());
    // The panel shows the coins won and not the piece's label, so "Try again" comes out as 0.
    EXPECT_EQ(demo->PRIZEText->text, "0");
    EXPECT_EQ(Cash(), 70);
    EXPECT_TRUE(demo->uiSpinButton->interactable);
}

}  // namespace
}  // namespace velmora
