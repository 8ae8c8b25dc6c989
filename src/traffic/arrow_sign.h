#pragma once
// A road sign whose arrow turns on a tap, through four states in a cycle. The
// first and last states hold for 2 s after a turn, the middle ones for 1 s;
// taps that come sooner are ignored.

#include <array>

#include "traffic/environment_prop.h"

namespace velmora {

class Animator;

class ArrowSign : public EnvironmentProp {
  public:
    static constexpr int kStates = 4;
    static constexpr float kEndStateHold = 2.0f;
    static constexpr float kMiddleStateHold = 1.0f;
    // The trigger that turns the arrow into state i.
    static const std::array<int, kStates> stateTriggerIds;

    Animator* animator = nullptr;

    int state() const { return state_; }
    void Tap() override;

  protected:
    void Awake() override;

  private:
    int state_ = 0;
    bool tapped_ = false;
    double lastAcceptedTap_ = 0;
};

}  // namespace velmora
