#pragma once
// The fail offer: 4 s count down, then a video is asked for (the retry button
// asks at once); a watched video closes the offer and play goes on, the
// pedestrian touchable again.

#include "rewards/reward_countdown.h"

namespace velmora {

class level_Fail_Script : public RewardCountdown {
  public:
    static constexpr float kSeconds = 4.0f;

    void Rewarded_ONFAIL();
    void turn_on_Reward();

  protected:
    float CountdownSeconds() const override { return kSeconds; }
    void OnVideoRewarded() override { turn_on_Reward(); }
};

}  // namespace velmora
