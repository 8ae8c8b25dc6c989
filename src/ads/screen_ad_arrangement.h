#pragma once
// What a screen does with the banners each time it comes on. A screen here is
// the canvas the behaviour sits under: its arrangement runs when that canvas
// is enabled (or, with no canvas, when the behaviour's object is).

#include <memory>

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;

class ScreenAdArrangement : public Behaviour {
  protected:
    virtual void Arrange() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    Canvas* screen_ = nullptr;
    std::weak_ptr<void> screenAlive_;
    int listener_ = 0;
};

// The play screen: the standard banner on, the rectangle off, the adaptive view hidden.
class GamePlay_AdManager : public ScreenAdArrangement {
  protected:
    void Arrange() override;
};

// A menu-type screen: the standard and adaptive banners on, the rectangle off.
class Screens_AdManager : public ScreenAdArrangement {
  protected:
    void Arrange() override;
};

}  // namespace velmora
