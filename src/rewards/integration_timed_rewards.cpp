/*
 * Listens for claimed rewards while enabled and adds each amount to a stored total.
 * `subscription_` holds the listener's id, with 0 for none, so a repeated enable cannot add a
 * second listener and count a claim twice.
 */
#include "rewards/integration_timed_rewards.h"

#include <string>

#include "level/stored_keys.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/kit/timed_rewards.h"
#include "platform/store/preference_store.h"

namespace velmora {

void IntegrationTimedRewards::OnEnable() {
    if (timedRewards && subscription_ == 0)
        subscription_ = timedRewards->SubscribeClaimed(
            [this](int index, const std::string&, int) { OnPrizeClaimed(index); });
}

void IntegrationTimedRewards::OnDisable() {
    if (timedRewards && subscription_ != 0)
        timedRewards->UnsubscribeClaimed(subscription_);
    subscription_ = 0;
}

void IntegrationTimedRewards::OnPrizeClaimed(int index) {
    const TimedReward& reward = timedRewards->Reward(index);
    Log::Info("Timed reward claimed: " + std::to_string(reward.amount) + " " + reward.unit);
    PreferenceStore& prefs = PreferenceStore::Current();
    // The addition saturates: a total already at the int limit stays there instead of wrapping to
    // a negative number.
    prefs.SetInt(StoredKeys::kMyRewardKey,
                 SaturatingAdd(prefs.GetInt(StoredKeys::kMyRewardKey), reward.amount));
    prefs.Save();
}

}  // namespace velmora
