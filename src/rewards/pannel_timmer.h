#pragma once
// Counts a panel's miss-out button into view. The frame and every countdown
// routine running take time off the same timer, so the button comes after
// about half the countdown, a third on the panel's first showing, when a
// second routine starts with the panel.

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;
class Text;

class Pannel_Timmer : public Behaviour {
  public:
    // Authored on the panel object.
    Text* timmer_Change_txt = nullptr;
    GameObject* rewarded_levelFail_PANNEL = nullptr;
    float countdownDuration = 4.0f;
    GameObject* missout_btn = nullptr;

    // Run-time state.
    float timer = 0;
    bool isPanelActive = false;

    void RestartCountdown();

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

  private:
    Routine Countdown();
    void ShowTimer();
};

}  // namespace velmora
