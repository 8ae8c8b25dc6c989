#pragma once
// Plays an obstacle's hit animation: one of four triggers, chosen by the side
// of the obstacle that was hit.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace velmora {

class Animator;

class ObstacleCollisionAnimation : public Behaviour {
  public:
    static const int collidedId;
    static const int collided90DegreesId;
    static const int collided180DegreesId;
    static const int collided270DegreesId;

    Animator* animator = nullptr;

    // `direction`: the hit direction in the obstacle's own frame.
    void Collide(const Vec3& direction);

  protected:
    void Awake() override;
};

}  // namespace velmora
