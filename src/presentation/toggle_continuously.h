#pragma once
// Blinks an object: from 0.5 s after it starts, every second, it turns its
// object off or back on. The behaviour should sit on a parent or a sibling
// that stays active: once its own object is off, its calls stop with it.

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;

class ToggleContinuously : public Behaviour {
  public:
    bool isObjectActive = true;
    // The object that blinks; its own object when not set.
    GameObject* target = nullptr;

    void ToggleObject();

  protected:
    void Start() override;
};

}  // namespace velmora
