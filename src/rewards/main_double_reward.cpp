#include "rewards/main_double_reward.h"

#include "level/coin_balance.h"
#include "platform/core/game_object.h"
#include "presentation/optional_ui.h"
#include "rewards/xmulti_script.h"

namespace velmora {

void main_double_reward::_RewardedCallBack() {
    CoinBalance::Add(kCoins, "win bonus video");
    // The player may have left the dialog while the video ran: the coins are
    // theirs, but there is no dialog left to show them or the multiplier in.
    if (gameObject().activeInHierarchy())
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
