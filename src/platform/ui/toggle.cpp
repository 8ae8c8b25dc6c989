/*
 * Clicks and submits share one flip that checks interactability; SetIsOn changes the state from
 * code without that check.
 */
#include "platform/ui/toggle.h"

namespace velmora {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    isOn_ = on;
    onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    Flip();
}

void Toggle::OnSubmit() {
    Flip();
}

}  // namespace velmora
