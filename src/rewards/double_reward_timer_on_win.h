#pragma once
// The bonus of the level-complete screen: 3 s count down, then 50 coins are
// paid, the miss-out control comes into view and a video is asked for; a
// watched video shows the coins panel for 3 s and closes the bonus.

#include "rewards/reward_countdown.h"

namespace velmora {

class DoubleReward_TimerOnWin : public RewardCountdown {
  public:
    static constexpr float kSeconds = 3.0f;
    static constexpr int kCoins = 50;

    void Rewarded_AfterCounter();

  protected:
    float CountdownSeconds() const override { return kSeconds; }
    void OnCountdownOver() override;
    void OnVideoRewarded() override { Rewarded_AfterCounter(); }

  private:
    Routine ShowCoinsAndClose();
};

}  // namespace velmora
