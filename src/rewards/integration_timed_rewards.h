#pragma once
// The bridge to the kit's timed rewards: while enabled, each claimed reward's
// amount is added to the stored running total "MY_REWARD_KEY" (not to the
// coin balance), saved at once.

#include "platform/core/behaviour.h"

namespace velmora {

class TimedRewards;

class IntegrationTimedRewards : public Behaviour {
  public:
    TimedRewards* timedRewards = nullptr;

    void OnPrizeClaimed(int index);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int subscription_ = 0;
};

}  // namespace velmora
