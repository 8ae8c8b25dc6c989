#pragma once
// A diagnostic: logs its image's colour every frame.

#include "platform/core/behaviour.h"

namespace velmora {

class getcolor : public Behaviour {
  protected:
    void Update() override;
};

}  // namespace velmora
