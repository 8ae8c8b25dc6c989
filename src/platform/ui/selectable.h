#pragma once
// Base of the controls a player presses: whether it takes input, and whether a
// pointer holds it down now. A control that is not interactable (itself, or
// through a canvas group) still takes the presses that land on it and does
// nothing with them.

#include "platform/core/component.h"
#include "platform/ui/pointer_events.h"

namespace velmora {

class RectTransform;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;

    // Its own flag, every canvas group above, and active and enabled.
    bool IsInteractable() const;
    // A pointer went down on it while it was interactable and is not up yet.
    bool isPressed() const { return pressed_; }

    RectTransform& rectTransform();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    bool pressed_ = false;
};

}  // namespace velmora
