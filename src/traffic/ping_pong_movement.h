#pragma once
// A pedestrian walking back and forth between two end points near the lot.
// It cannot be hit for 2 s after every enabling; then it is touchable, or
// shielded while the shield power-up runs ("Shield_Activated").

#include "platform/core/behaviour.h"

namespace velmora {

class CapsuleCollider;

class PingPongMovement : public Behaviour {
  public:
    static constexpr float kUntouchableSeconds = 2.0f;
    static constexpr float kCapsuleRadius = 0.2f;
    static constexpr float kTurnRate = 10.0f;
    static constexpr float kArrival = 0.01f;

    // The pedestrian that started last: the shield power-up switches this one.
    static PingPongMovement* instance;

    Transform* transform1 = nullptr;
    Transform* transform2 = nullptr;
    float speed = 5;  // units/s
    Transform* targetTransform = nullptr;

    // Touchable, or shielded (collider off, shield visual on) while the shield runs.
    void EnableCollider();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    CapsuleCollider* capsule_ = nullptr;
};

}  // namespace velmora
