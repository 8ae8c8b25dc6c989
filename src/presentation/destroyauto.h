#pragma once
// Removes its object 0.3 s after it starts: short-lived scenery such as the
// frozen copy of a car that ran into a pedestrian.

#include "platform/core/behaviour.h"

namespace velmora {

class destroyauto : public Behaviour {
  public:
    static constexpr float kLifetime = 0.3f;

  protected:
    void Start() override;
};

}  // namespace velmora
