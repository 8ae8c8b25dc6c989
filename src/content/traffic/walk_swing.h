#pragma once
// Swings a walker's arms and legs in step with how far it has walked, and
// lets them hang still once it stops. Look only: it moves nothing but the limbs.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace velmora::content {

class WalkSwing : public Behaviour {
  public:
    // Authored: the limbs, each swung about its own x; arms and legs swing
    // against each other.
    std::vector<Transform*> arms;
    std::vector<Transform*> legs;
    // Metres walked per full stride.
    float stride = 1.1f;
    float maxAngle = 32.0f;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    Vec3 last_{0};
    float phase_ = 0;
    float amount_ = 0;
};

}  // namespace velmora::content
