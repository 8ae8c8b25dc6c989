#pragma once
// An on/off switch: a click or "submit" flips it while interactable.
// onValueChanged fires only when the state really changes.

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace velmora {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnSubmit() override;

  private:
    void Flip();

    bool isOn_ = true;
};

}  // namespace velmora
