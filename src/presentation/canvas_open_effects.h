#pragma once
// Effects that play once each time a watched canvas opens: a pop-in of the
// object (BounceEffect) and a fade-blink of its image (fadeEffect) or text
// (fadeText). While the canvas is missing, inactive or disabled the effect is
// re-armed, so it replays when the canvas opens again.

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;

class CanvasOpenEffect : public Behaviour {
  public:
    Canvas* Main = nullptr;
    bool hasPlayed = false;

  protected:
    void Update() override;
    virtual void Play() = 0;
};

class BounceEffect : public CanvasOpenEffect {
  protected:
    void Play() override;
};

class fadeEffect : public CanvasOpenEffect {
  public:
    float delay = 0;

  protected:
    void Play() override;
};

class fadeText : public CanvasOpenEffect {
  public:
    float delay = 0;

  protected:
    void Play() override;
};

}  // namespace velmora
