#pragma once
// A background that slides right for ever: its anchored x is game time times
// scrollSpeed, wrapped into 0 .. twice the rectangle's width; y stays.

#include "platform/core/behaviour.h"

namespace velmora {

class ScrollBackground : public Behaviour {
  public:
    float scrollSpeed = 50;

    // The anchored x at `time` seconds for a rectangle `width` wide.
    static float OffsetAt(double time, float scrollSpeed, float width);

  protected:
    void Update() override;
};

}  // namespace velmora
