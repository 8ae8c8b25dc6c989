#pragma once
// The feel of a kit button: it shrinks a little under the finger and springs
// back past its size when let go. Only the scale moves; clicks are the
// button's own.

#include "platform/core/behaviour.h"
#include "platform/ui/pointer_events.h"

namespace velmora::content::ui {

class PressPop : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    static constexpr float kPressedScale = 0.92f;
    static constexpr float kPressTime = 0.06f;
    static constexpr float kReleaseTime = 0.22f;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

  protected:
    void OnDisable() override;
};

}  // namespace velmora::content::ui
