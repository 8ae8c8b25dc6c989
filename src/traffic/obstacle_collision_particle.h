#pragma once
// Plays an obstacle's hit particle, turned towards the car that hit it when
// `changeRotation` is set.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace velmora {

class ParticleSystem;

class ObstacleCollisionParticle : public Behaviour {
  public:
    ParticleSystem* particle = nullptr;
    bool changeRotation = false;
    Vec3 initialRotation{0, 0, 0};  // the particle's local Euler angles at start

    void Collide(const Vec3& euler);

  protected:
    void Awake() override;
};

}  // namespace velmora
