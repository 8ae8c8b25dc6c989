#pragma once
// Two small layout fixers: InGameRectSet pins its rectangle's top offset every
// frame; ScrollbarController holds a scroll bar at the top (value 1) whenever
// it is moved while interactable.

#include "platform/core/behaviour.h"

namespace velmora {

class RectTransform;
class Scrollbar;

class InGameRectSet : public Behaviour {
  public:
    RectTransform* _rectTransform = nullptr;
    float _top = -100;

  protected:
    void Update() override;
};

class ScrollbarController : public Behaviour {
  public:
    Scrollbar* scrollbar = nullptr;

  protected:
    void Start() override;
};

}  // namespace velmora
