#pragma once
// A table of rewards, each open again a fixed wait of real (wall-clock) time
// after it was last claimed, and a claimed event with the reward's index, unit
// and amount. A reward's first wait starts when the table first runs.
//
// The timers live in the preference store, so they survive a restart: under
// "timedrewards_" + name + "_" + index, the time its current wait started, and
// under "timedrewards_" + name + "_latest", the latest time ever recorded (as
// decimal seconds since the epoch, in strings, since they pass 32 bits in
// 2038). A claim is saved at once.
//
// A clock earlier than the latest recorded time has been turned back: every
// claim is refused until it catches up, so that a claimed reward is never paid
// twice. A clock turned forward cannot be told from real waiting.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class PreferenceStore;

struct TimedReward {
    std::string unit;
    int amount = 0;
    int64_t waitSeconds = 0;
};

class TimedRewards {
  public:
    // Wall-clock seconds since the epoch.
    using Clock = std::function<int64_t()>;
    using ClaimedHandler = std::function<void(int index, const std::string& unit, int amount)>;
    enum class ClaimResult { Claimed, NotReady, ClockBehind };

    static constexpr const char* kKeyPrefix = "timedrewards_";

    static int64_t SystemSeconds();

    // Waits must not be negative. The store must outlive the table.
    TimedRewards(std::string name, std::vector<TimedReward> table, PreferenceStore& prefs,
                 Clock clock = SystemSeconds);

    int count() const { return static_cast<int>(table_.size()); }
    const TimedReward& Reward(int index) const;

    // Seconds until the reward can be claimed; 0 when it can.
    int64_t SecondsLeft(int index) const;
    bool IsClaimable(int index) const;
    ClaimResult Claim(int index);

    // An event raised from inside a handler is delivered after the current one.
    int SubscribeClaimed(ClaimedHandler handler);
    void UnsubscribeClaimed(int token);

    std::string StartKey(int index) const;
    std::string LatestKey() const;

  private:
    void CheckIndex(int index) const;
    void Record(const std::string& key, int64_t seconds);
    std::optional<int64_t> Load(const std::string& key) const;
    void Dispatch(int index);

    std::string name_;
    std::vector<TimedReward> table_;
    PreferenceStore& prefs_;
    Clock clock_;
    std::vector<int64_t> started_;
    int64_t latest_ = 0;

    struct Subscription {
        int token;
        ClaimedHandler handler;
    };
    std::vector<Subscription> handlers_;
    int nextToken_ = 1;
    std::vector<int> pending_;
    bool dispatching_ = false;
};

}  // namespace velmora
