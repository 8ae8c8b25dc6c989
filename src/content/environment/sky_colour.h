#pragma once
// Gives the main camera the environment's haze as its background, so that
// the far ground fades into the skin's own colour.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace velmora::content {

class SkyColour : public Behaviour {
  public:
    Color haze;

  protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace velmora::content
