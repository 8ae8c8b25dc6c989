#pragma once
// What the win and fail reward panels share: when the panel is shown, a few
// seconds count down in a text; when they run out the panel asks for a
// rewarded video, and the video's reward is the panel's own. The countdown
// runs on game time, so it holds while the game is paused.

#include <string>

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;
class Text;

class RewardCountdown : public Behaviour {
  public:
    static constexpr float kCoinPanelSeconds = 3.0f;

    // Authored on the panel object.
    Text* TimerText = nullptr;
    GameObject* miss_Out = nullptr;
    GameObject* coin_Reward_Pannel = nullptr;

    // Run-time state.
    float timerDuration = 0;
    bool Timer_Active = false;

    // The whole seconds a text shows for `seconds` left: the nearest whole
    // number, halves to the even one (2.5 shows "2", 3.5 shows "4").
    static std::string WholeSeconds(float seconds);

  protected:
    void OnEnable() override;
    void Update() override;

    virtual float CountdownSeconds() const = 0;
    // What the panel does itself when its time runs out, before the video.
    virtual void OnCountdownOver() {}
    // The reward of the panel's video; runs only when the reward is earned.
    virtual void OnVideoRewarded() = 0;

    void RequestRewardedVideo();
};

}  // namespace velmora
