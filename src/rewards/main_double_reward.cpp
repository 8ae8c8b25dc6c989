#include "rewards/main_double_reward.h"

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/saturating.h"
#include "platform/store/preference_store.h"
#include "presentation/optional_ui.h"
#include "rewards/xmulti_script.h"

namespace velmora {

void main_double_reward::_RewardedCallBack() {
    PreferenceStore& prefs = PreferenceStore::Current();
    prefs.SetInt(StoredKeys::kTotalCash, SaturatingAdd(prefs.GetInt(StoredKeys::kTotalCash), kCoins));
    StartRoutine(ShowCoinsThenMultiplier());
}

Routine main_double_reward::ShowCoinsThenMultiplier() {
    SetActive(coin_Reward_Pannel, true);
    co_await WaitSeconds{kCoinPanelSeconds};
    SetActive(coin_Reward_Pannel, false);
    SetActive(maxiumium_Reward, true);
    if (XmultiScript::Instance)
        XmultiScript::Instance->show_xmulti_panel();
    gameObject().SetActive(false);
}

}  // namespace velmora
