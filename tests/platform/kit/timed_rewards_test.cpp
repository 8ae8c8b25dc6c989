/*
 * Tests rewards that each open a set number of seconds after their last start, with a clock the
 * fixture sets by hand. A claim that is ready restarts that reward's timer, stores the new start
 * at once and reports to the subscribers. Start times and the latest claim time outlive a restart,
 * so turning the clock back cannot bring a claim forward. The fixture records each report in
 * claims, which shows what was really paid.
 */
#include "platform/kit/timed_rewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/store/preference_store.h"
#include "platform/store/test_support.h"

namespace velmora {
namespace {

using Result = TimedRewards::ClaimResult;

// The defaulted comparison lets a test compare the whole list of payments at once, including their
// order.
struct Claimed {
    int index;
    std::string unit;
    int amount;
    bool operator==(const Claimed&) const = default;
};

// Past 2^31 seconds, so the timers must not be kept in 32 bits.
constexpr int64_t kStart = 4'000'000'000;

class TimedRewardsTest : public ::testing::Test {
  protected:
    // The clock reads now on every call, so a test moves time just by assigning to it. The handler
    // is subscribed here so that it is in place again after each reopening.
    std::unique_ptr<TimedRewards> Open() {
        auto rewards = std::make_unique<TimedRewards>("chest", table, *prefs, [this] { return now; });
        rewards->SubscribeClaimed([this](int index, const std::string& unit, int amount) {
            claims.push_back({index, unit, amount});
        });
        return rewards;
    }
    // The app ends without an explicit save and starts again from the file.
    void Restart() {
        // The rewards work on the preferences, so they go first. The new PreferenceStore can only
        // know what had reached the disk, while now and claims belong to the fixture and carry on.
        rewards.reset();
        prefs.reset();
        prefs = std::make_unique<PreferenceStore>(dir.path());
        rewards = Open();
    }

    velmora::testing::ScratchDir dir;
    velmora::testing::LogRecorder log;
    // Each row holds a unit, an amount and a wait in seconds: a minute, an hour and a day.
    std::vector<TimedReward> table{{"coins", 50, 60}, {"gems", 3, 3600}, {"coins", 500, 86400}};
    int64_t now = kStart;
    std::unique_ptr<PreferenceStore> prefs = std::make_unique<PreferenceStore>(dir.path());
    std::vector<Claimed> claims;
    // Kept last because Open uses the table, the clock, the preferences and the claims list, which
    // must all be built by then.
    std::unique_ptr<TimedRewards> rewards = Open();
};

TEST_F(TimedRewardsTest, EachRewardOpensAfterItsWaitAndAClaimReportsIndexUnitAndAmount) {
    struct Case {
        int index;
        int64_t wait;
    };
    for (Case c : {Case{0, 60}, Case{1, 3600}, Case{2, 86400}}) {
        // One second before the wait is over the claim is refused; at the exact second it opens.
        now = kStart + c.wait - 1;
        EXPECT_FALSE(rewards->IsClaimable(c.index));
        EXPECT_EQ(rewards->SecondsLeft(c.index), 1);
        EXPECT_EQ(rewards->Claim(c.index), Result::NotReady);
        now = kStart + c.wait;
        EXPECT_TRUE(rewards->IsClaimable(c.index));
    }
    EXPECT_TRUE(claims.empty());

    now = kStart + 100000;
    ASSERT_EQ(rewards->Claim(1), Result::Claimed);
    EXPECT_EQ(claims, (std::vector<Claimed>{{1, "gems", 3}}));
    EXPECT_EQ(rewards->Claim(1), Result::NotReady) << "paid twice";
    // The new wait counts from the claim at 100000 and not from when the reward opened at 3600, so
    // time spent unclaimed is not credited.
    EXPECT_EQ(rewards->SecondsLeft(1), 3600);
    EXPECT_TRUE(rewards->IsClaimable(0)) << "a claim leaves the other timers alone";
    now += 3600;
    EXPECT_EQ(rewards->Claim(1), Result::Claimed);
    EXPECT_EQ(claims.size(), 2u);
}

TEST_F(TimedRewardsTest, AClaimSurvivesARestartAndTheRewardWaitsAgain) {
    now = kStart + 60;
    ASSERT_EQ(rewards->Claim(0), Result::Claimed);
    // On disk at once, for a process killed right after paying.
    PreferenceStore onDisk(dir.path());
    EXPECT_EQ(onDisk.GetString(rewards->StartKey(0)), std::to_string(kStart + 60));
    now += 30;
    Restart();
    EXPECT_EQ(rewards->SecondsLeft(0), 30);
    EXPECT_EQ(rewards->Claim(0), Result::NotReady);
    // Reward 1 started at kStart, and 60 + 30 seconds have passed since, restart included.
    EXPECT_EQ(rewards->SecondsLeft(1), 3600 - 90) << "an unclaimed timer keeps its first start";
    now += 30;
    EXPECT_EQ(rewards->Claim(0), Result::Claimed);
    EXPECT_EQ(claims.size(), 2u);
}

TEST_F(TimedRewardsTest, AClockTurnedBackRefusesEveryClaimUntilItCatchesUp) {
    now = kStart + 3600;
    ASSERT_EQ(rewards->Claim(1), Result::Claimed);
    now = kStart + 86400;
    ASSERT_EQ(rewards->Claim(2), Result::Claimed);
    // By its own timer reward 1 would be open at this earlier time; the clock is behind the last claim.
    now = kStart + 7300;
    EXPECT_EQ(rewards->Claim(1), Result::ClockBehind);
    EXPECT_EQ(rewards->Claim(0), Result::ClockBehind);
    EXPECT_FALSE(rewards->IsClaimable(1));
    Restart();
    EXPECT_EQ(rewards->Claim(1), Result::ClockBehind);
    EXPECT_EQ(rewards->Claim(2), Result::ClockBehind);
    now = -5;
    EXPECT_EQ(rewards->Claim(0), Result::ClockBehind);
    EXPECT_EQ(claims.size(), 2u);

    now = kStart + 86400;
    EXPECT_EQ(rewards->Claim(1), Result::Claimed) << "the clock has caught up";
    EXPECT_EQ(rewards->Claim(2), Result::NotReady);
    EXPECT_EQ(rewards->SecondsLeft(2), 86400);
}

TEST_F(TimedRewardsTest, AFirstStartWithTheClockBehindWaitsFromTheLatestTime) {
    now = kStart + 60;
    ASSERT_EQ(rewards->Claim(0), Result::Claimed);
    rewards.reset();
    table.push_back({"key", 1, 10});
    // The new reward first starts with the clock 60 seconds behind the last claim. Its wait of 10
    // counts from that claim, so it opens at 70 and not at 10.
    now = kStart;
    rewards = Open();
    now = kStart + 60 + 9;
    EXPECT_FALSE(rewards->IsClaimable(3));
    now += 1;
    EXPECT_EQ(rewards->Claim(3), Result::Claimed);
}

TEST_F(TimedRewardsTest, AStoredTimeThatIsNoTimeRestartsItsTimerRatherThanPaying) {
    now = kStart + 60;
    ASSERT_EQ(rewards->Claim(0), Result::Claimed);
    // Each round spoils both timers, one with text that is no valid time and one with a value of
    // another type, then reopens. Both must wait their full time from now.
    for (const char* text : {"soon", "-40", "12x", ""}) {
        prefs->SetString(rewards->StartKey(0), text);
        prefs->SetInt(rewards->StartKey(1), 7);
        rewards.reset();
        rewards = Open();
        EXPECT_EQ(rewards->SecondsLeft(0), 60) << text;
        EXPECT_EQ(rewards->SecondsLeft(1), 3600) << text;
        EXPECT_EQ(rewards->Claim(0), Result::NotReady) << text;
    }
    EXPECT_TRUE(log.Count(LogLevel::Warning) >= 4);
    EXPECT_EQ(claims.size(), 1u);
}

TEST_F(TimedRewardsTest, AClaimFromAHandlerIsDeliveredAfterTheCurrentOne) {
    now = kStart + 86400;
    std::vector<int> order;
    int second = 0;
    rewards->SubscribeClaimed([&](int index, const std::string&, int) {
        order.push_back(index);
        if (index == 0) {
            EXPECT_EQ(rewards->Claim(1), Result::Claimed);
            rewards->UnsubscribeClaimed(second);
        }
    });
    second = rewards->SubscribeClaimed([&](int, const std::string&, int) { order.push_back(-1); });
    // The fixture's own handler was subscribed first and records reward 0. The handler above then
    // claims reward 1, which is accepted at once but reported later, and removes the second
    // handler before its turn. That is why -1 never appears in the order.
    ASSERT_EQ(rewards->Claim(0), Result::Claimed);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_EQ(claims, (std::vector<Claimed>{{0, "coins", 50}, {1, "gems", 3}}));
}

// The table has three rows, so 3 is the first index past its end.
TEST_F(TimedRewardsTest, ARewardOutsideTheTableOrANegativeWaitIsAContractViolation) {
    EXPECT_DEATH(rewards->Claim(3), "no such timed reward");
    EXPECT_DEATH(rewards->Reward(-1), "no such timed reward");
    EXPECT_DEATH(TimedRewards("bad", {{"coins", 1, -1}}, *prefs), "must not be negative");
}

}  // namespace
}  // namespace velmora
