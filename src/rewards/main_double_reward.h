#pragma once
// The win dialog's bonus: 4 s count down, then a video is asked for; a watched
// video pays 200 coins, shows the coins panel for 3 s, then opens the slide
// multiplier in place of the win dialog.

#include "rewards/reward_countdown.h"

namespace velmora {

class main_double_reward : public RewardCountdown {
  public:
    static constexpr float kSeconds = 4.0f;
    static constexpr int kCoins = 200;

    GameObject* maxiumium_Reward = nullptr;  // the slide multiplier's screen

    void _RewardedCallBack();

  protected:
    float CountdownSeconds() const override { return kSeconds; }
    void OnVideoRewarded() override { _RewardedCallBack(); }

  private:
    Routine ShowCoinsThenMultiplier();
};

}  // namespace velmora
