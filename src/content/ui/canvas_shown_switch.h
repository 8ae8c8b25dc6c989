#pragma once
// Keeps an object shown exactly while the canvas above it is switched on, so
// that a behaviour on it starts each time the canvas opens and stops when it
// closes, as one on a panel of its own would.

#include "platform/core/behaviour.h"

namespace velmora {
class Canvas;
class GameObject;
}  // namespace velmora

namespace velmora::content::ui {

class CanvasShownSwitch : public Behaviour {
  public:
    Canvas* canvas = nullptr;
    GameObject* target = nullptr;

  protected:
    void LateUpdate() override;

  private:
    bool shown_ = false;
};

}  // namespace velmora::content::ui
