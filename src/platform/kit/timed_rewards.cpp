/*
 * Runs a set of repeating wait timers whose start times survive restarts in the preference store.
 * Beside each start it keeps the latest time it has recorded, and a clock reading before that
 * opens nothing, so setting the clock back gains no reward. A claim restarts the timer, saves, and
 * only then tells the subscribers, through a queue that also takes claims made by handlers.
 */
#include "platform/kit/timed_rewards.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace velmora {

int64_t TimedRewards::SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

TimedRewards::TimedRewards(std::string name, std::vector<TimedReward> table, PreferenceStore& prefs,
                           Clock clock)
    : name_(std::move(name)), table_(std::move(table)), prefs_(prefs), clock_(std::move(clock)) {
    for (const TimedReward& reward : table_)
        VELMORA_CHECK(reward.waitSeconds >= 0, "a timed reward's wait must not be negative");
    latest_ = Load(LatestKey()).value_or(0);
    started_.resize(table_.size());
    for (size_t i = 0; i < table_.size(); ++i) {
        std::optional<int64_t> started = Load(StartKey(static_cast<int>(i)));
        if (started) {
            // A start after the latest time can only come from an edited file; it still bounds the clock.
            started_[i] = *started;
            // Raising the latest time to the highest start keeps every start at or below it.
            latest_ = std::max(latest_, *started);
        }
    }
    // New rewards, and rewards whose timer was lost, start waiting now (never before the latest time).
    int64_t start = std::max(clock_(), latest_);
    for (size_t i = 0; i < table_.size(); ++i) {
        std::string key = StartKey(static_cast<int>(i));
        if (!Load(key)) {
            started_[i] = start;
            Record(key, start);
        }
    }
    // With a latest time of 1000 and a clock at 900, new timers start at 1000 and the latest time
    // stays as it is.
    if (start > latest_) {
        latest_ = start;
        Record(LatestKey(), latest_);
    }
}

std::string TimedRewards::StartKey(int index) const {
    return kKeyPrefix + name_ + "_" + std::to_string(index);
}

std::string TimedRewards::LatestKey() const {
    return kKeyPrefix + name_ + "_latest";
}

void TimedRewards::CheckIndex(int index) const {
    VELMORA_CHECK(index >= 0 && index < count(), "no such timed reward");
}

const TimedReward& TimedRewards::Reward(int index) const {
    CheckIndex(index);
    return table_[static_cast<size_t>(index)];
}

std::optional<int64_t> TimedRewards::Load(const std::string& key) const {
    std::optional<std::string> text = prefs_.FindString(key);
    if (!text)
        return std::nullopt;
    int64_t value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be a non-negative number: "12x" stops early and "-5" is below zero, so
    // both count as missing.
    if (ec != std::errc() || ptr != end || value < 0) {
        Log::Warning("timed rewards: \"" + key + "\" holds no time (\"" + *text +
                     "\"); its timer starts again");
        return std::nullopt;
    }
    return value;
}

void TimedRewards::Record(const std::string& key, int64_t seconds) {
    prefs_.SetString(key, std::to_string(seconds));
}

int64_t TimedRewards::SecondsLeft(int index) const {
    CheckIndex(index);
    int64_t now = clock_();
    const TimedReward& reward = table_[static_cast<size_t>(index)];
    int64_t started = started_[static_cast<size_t>(index)];
    // Both are within [0, INT64_MAX], so the subtraction cannot overflow; the sum might.
    int64_t opens = reward.waitSeconds > INT64_MAX - started ? INT64_MAX : started + reward.waitSeconds;
    // With a start of 100, a wait of 60 and a latest time of 130, the reward opens at 160. Had the
    // latest time been 200, it would open at 200, even though its wait is over.
    opens = std::max(opens, latest_);
    // Subtracting a negative time could overflow, so the opening time itself is returned; it may
    // be 0 when nothing has been recorded above 0.
    if (now < 0)
        return opens;
    return now >= opens ? 0 : opens - now;
}

bool TimedRewards::IsClaimable(int index) const {
    return SecondsLeft(index) == 0;
}

TimedRewards::ClaimResult TimedRewards::Claim(int index) {
    CheckIndex(index);
    int64_t now = clock_();
    // Tested before the wait, because SecondsLeft is also positive for a clock that is behind and
    // would hide the cause as NotReady.
    if (now < latest_) {
        Log::Warning("timed rewards: the clock is before the last recorded time; claim refused");
        return ClaimResult::ClockBehind;
    }
    if (SecondsLeft(index) > 0)
        return ClaimResult::NotReady;
    // The next wait runs from the claim, not from the opening: a 60-second reward open since 160
    // and claimed at 200 opens again at 260.
    started_[static_cast<size_t>(index)] = now;
    latest_ = now;
    Record(StartKey(index), now);
    Record(LatestKey(), now);
    // At once: a process killed after paying must not find the reward open again.
    prefs_.Save();
    // Handlers run after the timer has restarted, so they already see the new wait.
    Dispatch(index);
    return ClaimResult::Claimed;
}

int TimedRewards::SubscribeClaimed(ClaimedHandler handler) {
    int token = nextToken_++;
    handlers_.push_back(Subscription{token, std::move(handler)});
    return token;
}

void TimedRewards::UnsubscribeClaimed(int token) {
    std::erase_if(handlers_, [&](const Subscription& s) { return s.token == token; });
}

void TimedRewards::Dispatch(int index) {
    pending_.push_back(index);
    // A claim made inside a handler only joins the queue; the loop already running delivers it
    // after the current one.
    if (dispatching_)
        return;
    dispatching_ = true;
    // The destructor also runs when a handler throws, so later claims are still dispatched.
    struct EndDispatch {
        TimedRewards& rewards;
        ~EndDispatch() {
            rewards.pending_.clear();
            rewards.dispatching_ = false;
        }
    } end{*this};
    // By index: a handler may claim again, which appends to the queue.
    for (size_t i = 0; i < pending_.size(); ++i) {
        int claimed = pending_[i];
        TimedReward reward = table_[static_cast<size_t>(claimed)];
        // Handlers may change the subscriptions while they run, so the loop walks a copy and looks
        // up each token in the current list.
        auto handlers = handlers_;
        for (auto& sub : handlers) {
            // A handler unsubscribed earlier in this round is not called.
            bool live = std::any_of(handlers_.begin(), handlers_.end(),
                                    [&](const Subscription& s) { return s.token == sub.token; });
            if (live)
                sub.handler(claimed, reward.unit, reward.amount);
        }
    }
}

}  // namespace velmora
