#pragma once
// A traffic light beside the lot: now and then a lamp flickers off for a
// second and the post sways; a tap makes it sway at once.

#include "traffic/environment_prop.h"

namespace velmora {

class Animator;
class GameObject;

class TrafficLight : public EnvironmentProp {
  public:
    static constexpr float kFlickerEvery = 5.0f;
    static constexpr float kFlickerOff = 1.0f;
    static constexpr float kSwayEvery = 10.0f;
    static constexpr float kTapGap = 2.0f;

    int slightRotationTriggerId = 0;
    int tapRotationTriggerId = 0;
    GameObject* topColoredLight = nullptr;
    GameObject* middleColoredLight = nullptr;
    GameObject* bottomColoredLight = nullptr;
    GameObject* topGrayLight = nullptr;
    GameObject* middleGrayLight = nullptr;
    GameObject* bottomGrayLight = nullptr;
    double lastTimeLightFlicked = 0;
    double lastTimeSlightRotation = 0;
    double lastTimeTap = 0;
    Animator* animator = nullptr;

    void Tap() override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Flicker(GameObject* lit, GameObject* unlit);
};

}  // namespace velmora
