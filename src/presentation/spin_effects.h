#pragma once
// Decorations that turn for ever: about the object's own x axis
// (RotateInLoop) or its own z axis, clockwise on screen by default
// (RotateAnticlockwise), at rotationSpeed degrees a second of game time.

#include "platform/core/behaviour.h"

namespace velmora {

class RotateInLoop : public Behaviour {
  public:
    float rotationSpeed = 1;

  protected:
    void Update() override;
};

class RotateAnticlockwise : public Behaviour {
  public:
    float rotationSpeed = -30;

  protected:
    void Update() override;
};

}  // namespace velmora
