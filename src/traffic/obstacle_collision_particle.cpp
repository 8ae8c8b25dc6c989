/*
 * Awake stores the particle's starting angles and Collide adds them afresh to the angles it is
 * given, so repeated hits do not pile up rotation.
 */
#include "traffic/obstacle_collision_particle.h"

#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"

namespace velmora {

void ObstacleCollisionParticle::Awake() {
    if (particle)
        initialRotation = particle->transform().localEulerAngles();
}

void ObstacleCollisionParticle::Collide(const Vec3& euler) {
    if (!particle)
        return;
    if (changeRotation)
        particle->transform().SetEulerAngles(euler + initialRotation);
    particle->Play();
}

}  // namespace velmora
