#pragma once
// Scrolls the main texture of one of its renderer's materials downwards at
// scrollSpeed texture units a second of game time (a moving road, a river).

#include "platform/core/behaviour.h"

namespace velmora {

class Renderer;

class MaterialOffsetController : public Behaviour {
  public:
    int materialIndex = 1;
    float scrollSpeed = 0.1f;
    Renderer* myRenderer = nullptr;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace velmora
