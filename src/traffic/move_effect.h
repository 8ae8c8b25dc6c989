#pragma once
// Slides its interface element into place each time the watched canvas is shown.

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;

class MoveEffect : public Behaviour {
  public:
    static constexpr float kDuration = 0.5f;

    Canvas* Main = nullptr;
    bool hasPlayed = false;

  protected:
    void Update() override;
};

}  // namespace velmora
