#pragma once
// A piece of scenery on the tappable layer (13) that reacts when the player
// releases a touch on it: traffic lights, arrow signs, building signs.

#include "platform/core/behaviour.h"

namespace velmora {

class EnvironmentProp : public Behaviour {
  public:
    static constexpr int kLayer = 13;

    virtual void Tap() = 0;
};

}  // namespace velmora
