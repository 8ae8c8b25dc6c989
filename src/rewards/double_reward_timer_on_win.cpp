#include "rewards/double_reward_timer_on_win.h"

#include "level/coin_balance.h"
#include "platform/core/game_object.h"
#include "presentation/optional_ui.h"

namespace velmora {

void DoubleReward_TimerOnWin::OnCountdownOver() {
    CoinBalance::Add(kCoins, "complete bonus");
    SetActive(miss_Out, true);
}

void DoubleReward_TimerOnWin::Rewarded_AfterCounter() {
    // Nothing to show once the player has left the canvas during the video.
    if (gameObject().activeInHierarchy())
        StartRoutine(ShowCoinsAndClose());
}

Routine DoubleReward_TimerOnWin::ShowCoinsAndClose() {
    SetActive(coin_Reward_Pannel, true);
    co_await WaitSeconds{kCoinPanelSeconds};
    SetActive(coin_Reward_Pannel, false);
    gameObject().SetActive(false);
}

}  // namespace velmora
