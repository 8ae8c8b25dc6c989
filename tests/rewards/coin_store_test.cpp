// The coin store of smoke colours and characters, and the timed rewards'
// running total.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "coins_fixture.h"
#include "platform/kit/timed_rewards.h"
#include "rewards/integration_timed_rewards.h"
#include "rewards/store_manager.h"

namespace velmora {
namespace {

using testing::CoinsFixture;

// Builds a store_Manager by hand with buttons whose children are read by index: 0 the lock, 1 the
// price, 2 the selected marker, so the order in which Button creates them matters. The markers
// start hidden, and those that show were turned on by the store. A test puts cash and unlocks in
// the preferences before Open, whose frame lets the store start from them.
class StoreManagerTest : public CoinsFixture {
  protected:
    // A smoke button with a lock, a price label and a selected marker.
    GameObject* Button(GameObject& parent, int i) {
        GameObject& b = Object("Smoke_" + std::to_string(i), &parent);
        Object("Lock", &b).SetActive(false);
        Object("Price", &b).SetActive(false);
        Object("Selected", &b).SetActive(false);
        return &b;
    }
    void Open() {
        GameObject& o = Object("store_Manager");
        store = &o.AddComponent<store_Manager>();
        for (int i = 0; i < store_Manager::kButtons; ++i) {
            store->smoke_Btns[i] = Button(o, i);
            store->character_Btn[i] = Button(o, i);
        }
        store->not_Enough_Coins_Pannel = &Object("not_Enough_Coins_Pannel", &o);
        store->not_Enough_Coins_Pannel->SetActive(false);
        Frames(1);
    }
    bool Shown(int button, int child) {
        return store->smoke_Btns[button]->transform().GetChild(child)->gameObject().activeSelf();
    }
    bool Locked(int button) { return Shown(button, 0) && Shown(button, 1); }
    bool Selected(int button) { return Shown(button, 2); }
    // The order counts: change_Dust hands over the price first, and check_Price then buys or
    // selects the button with it.
    void Buy(int button, int price) {
        store->change_Dust(price);
        store->check_Price(button);
    }

    store_Manager* store = nullptr;
};

TEST_F(StoreManagerTest, StartShowsTheLocksOfWhatIsNotBoughtAndTheSelection) {
    prefs->SetInt("Smoke_Unlocked3", 1);
    prefs->SetInt(StoredKeys::kSmokeIndex, 3);
    Open();
    EXPECT_EQ(store_Manager::instance, store);
    for (int i = 0; i < store_Manager::kButtons; ++i) {
        // Button 0 needs no purchase and is open from the start. With 3 unlocked in the
        // preferences, the locks show on the others.
        EXPECT_EQ(Locked(i), i != 0 && i != 3) << i;
        EXPECT_EQ(Selected(i), i == 3) << i;
    }
}

TEST_F(StoreManagerTest, APurchaseOfTheWholeBalanceLeavesZero) {
    SetCash(200);
    Open();
    Buy(4, 200);
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(Locked(4));
    EXPECT_TRUE(Selected(4));
    EXPECT_FALSE(Selected(0));
    EXPECT_EQ(prefs->GetInt("Smoke_Unlocked4"), 1);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kSmokeIndex), 4);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kDustColour), 4);
    // Spent coins are on disk at once.
    ReopenPrefs();
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(prefs->GetInt("Smoke_Unlocked4"), 1);
}

// The first purchase takes 300 of 500 and leaves 200. The last call names the price of 300 again,
// more than is left, yet the button is selected and the balance stays at 200.
TEST_F(StoreManagerTest, ABoughtButtonIsSelectedAgainWithoutACharge) {
    SetCash(500);
    Open();
    Buy(2, 300);
    Buy(0, 0);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kDustColour), 0);
    Buy(2, 300);
    EXPECT_EQ(Cash(), 200);
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(0));
    EXPECT_EQ(prefs->GetInt(StoredKeys::kDustColour), 2);
}

// One coin short of the price: the button stays locked and the selection stays on button 0.
TEST_F(StoreManagerTest, TooFewCoinsShowTheNotEnoughPanelAndChangeNothingElse) {
    SetCash(299);
    Open();
    Buy(5, 300);
    EXPECT_EQ(Cash(), 299);
    EXPECT_TRUE(Locked(5));
    EXPECT_TRUE(Selected(0));
    EXPECT_TRUE(store->not_Enough_Coins_Pannel->activeSelf());
    EXPECT_EQ(prefs->GetInt(StoredKeys::kSmokeIndex), 0);
}

// A character's price goes through the same change_Dust, but the purchase is stored under the
// character keys, and the smoke index stays at 0.
TEST_F(StoreManagerTest, CharactersKeepTheirOwnKeys) {
    SetCash(100);
    Open();
    store->change_Dust(100);
    store->check_Character_Price(7);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(prefs->GetInt("Character_Unlocked7"), 1);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kCharcterIndex), 7);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kCharacter), 7);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kSmokeIndex), 0);
}

// Joins a TimedRewards, whose clock is the test's own now, to a bridge that adds claimed amounts
// to a total in the preferences. The test owns the rewards, while the runtime owns the bridge,
// which holds only a bare pointer to them.
class TimedRewardsBridgeTest : public CoinsFixture {
  protected:
    // The bridge lets go of the rewards as the runtime takes it down, so the
    // runtime goes before the rewards do.
    ~TimedRewardsBridgeTest() override { runtime.reset(); }

    // The object is inactive while the bridge is added and given its rewards, so the bridge is
    // enabled only once its pointer is set.
    void Open() {
        rewards = std::make_unique<TimedRewards>("chest", table, *prefs, [this] { return now; });
        GameObject& o = Object("IntegrationTimedRewards");
        o.SetActive(false);
        bridge = &o.AddComponent<IntegrationTimedRewards>();
        bridge->timedRewards = rewards.get();
        o.SetActive(true);
    }
    // Taken down in order of use: the bridge is switched off before the rewards it points to are
    // deleted, and those go before the preferences they were built on are reopened. The clock
    // keeps its value across the restart.
    void Restart() {
        bridge->gameObject().SetActive(false);
        rewards.reset();
        ReopenPrefs();
        Open();
    }

    // The first reward pays 10 after 3600 seconds, the second 50 after 86400.
    std::vector<TimedReward> table{{"STARS", 10, 3600}, {"STARS", 50, 86400}};
    // Above 2,147,483,647, the largest signed 32-bit number, so a time cut down to 32 bits would
    // show up here.
    int64_t now = 4'000'000'000;
    std::unique_ptr<TimedRewards> rewards;
    IntegrationTimedRewards* bridge = nullptr;
};

TEST_F(TimedRewardsBridgeTest, AClaimAddsToTheRunningTotalAndHoldsAcrossARestartUntilItsTime) {
    SetCash(5);
    Open();
    now += 3600;
    ASSERT_EQ(rewards->Claim(0), TimedRewards::ClaimResult::Claimed);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kMyRewardKey), 10);
    EXPECT_EQ(Cash(), 5);

    Restart();
    EXPECT_EQ(prefs->GetInt(StoredKeys::kMyRewardKey), 10);
    EXPECT_FALSE(rewards->IsClaimable(0));
    EXPECT_EQ(rewards->SecondsLeft(0), 3600);
    // The wait begins anew at the claim: 3599 seconds later it is still one short, and the next
    // second makes the reward claimable. The total then goes from 10 to 20.
    now += 3599;
    EXPECT_EQ(rewards->Claim(0), TimedRewards::ClaimResult::NotReady);
    now += 1;
    ASSERT_EQ(rewards->Claim(0), TimedRewards::ClaimResult::Claimed);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kMyRewardKey), 20);
}

// The claim succeeds without the bridge; only the running total stays at 0, because adding to it
// is the bridge's work.
TEST_F(TimedRewardsBridgeTest, ADisabledBridgeCountsNothing) {
    Open();
    bridge->gameObject().SetActive(false);
    now += 86400;
    ASSERT_EQ(rewards->Claim(1), TimedRewards::ClaimResult::Claimed);
    EXPECT_EQ(prefs->GetInt(StoredKeys::kMyRewardKey), 0);
}

}  // namespace
}  // namespace velmora
