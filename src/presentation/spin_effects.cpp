/*
 * Both behaviours scale their turn by the frame's delta time, so the speed does not depend on
 * frame rate.
 */
#include "presentation/spin_effects.h"

#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace velmora {

void RotateInLoop::Update() {
    transform().Rotate(Vec3(rotationSpeed * GameTime().deltaTime(), 0, 0));
}

void RotateAnticlockwise::Update() {
    transform().Rotate(Vec3(0, 0, rotationSpeed * GameTime().deltaTime()));
}

}  // namespace velmora
