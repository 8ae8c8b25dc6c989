#include "rewards/double_reward_timer_on_win.h"

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/saturating.h"
#include "platform/store/preference_store.h"
#include "presentation/optional_ui.h"

namespace velmora {

void DoubleReward_TimerOnWin::OnCountdownOver() {
    PreferenceStore& prefs = PreferenceStore::Current();
    prefs.SetInt(StoredKeys::kTotalCash, SaturatingAdd(prefs.GetInt(StoredKeys::kTotalCash), kCoins));
    SetActive(miss_Out, true);
}

void DoubleReward_TimerOnWin::Rewarded_AfterCounter() {
    StartRoutine(ShowCoinsAndClose());
}

Routine DoubleReward_TimerOnWin::ShowCoinsAndClose() {
    SetActive(coin_Reward_Pannel, true);
    co_await WaitSeconds{kCoinPanelSeconds};
    SetActive(coin_Reward_Pannel, false);
    gameObject().SetActive(false);
}

}  // namespace velmora
