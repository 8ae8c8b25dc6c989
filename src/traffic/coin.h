#pragma once
// The coin that drops onto the win panel at the end of a won level: its
// landing opens the win dialog, unless a win or a fail was declared already.

#include "platform/core/behaviour.h"

namespace velmora {

class Coin : public Behaviour {
  public:
    static constexpr float kLandingPitch = 0.75f;
    static constexpr float kDialogDelay = 1.0f;

    bool collided = false;  // it has landed

    void winDialog();
    void OnCollisionEnter(const Collision& collision) override;

  protected:
    void OnEnable() override;
};

}  // namespace velmora
