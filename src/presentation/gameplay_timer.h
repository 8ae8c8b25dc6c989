#pragma once
// The timed offer button of the HUD: a minutes:seconds clock counts down; at
// zero the button plays its entry animation and stays shown for a few seconds,
// then the clock starts again from 30 seconds. What the button offers is the
// scene's choice (its rewarded action is wired there).

#include "platform/core/behaviour.h"

namespace velmora {

class Button;
class GameObject;
class Text;

class GamePlay_Timer : public Behaviour {
  public:
    static constexpr float kFirstCycle = 20.0f;
    static constexpr float kLaterCycles = 30.0f;
    static constexpr float kActivationDelay = 3.0f;

    // Authored on the scene object.
    GameObject* TimerButton = nullptr;  // carries the animator
    Text* TimerText = nullptr;
    Button* RewardedButton = nullptr;
    float timerDuration = kFirstCycle;
    bool Timer_Active = false;
    int Delay_Time = 5;
    float anim_SpeedF = 1.0f;
    float anim_SpeedR = -1.0f;
    // The scene starts the cycle as the HUD starts.
    bool startTimerOnStart = false;

    // Starts the offer cycle.
    void Start_Timer();

    // Run after a delay: the first start, and the end of the shown button's pause.
    void Animator_Activation();
    void Delay_Add();

  protected:
    void Start() override;
    void Update() override;

  private:
    float pauseLeft_ = 0;
};

}  // namespace velmora
