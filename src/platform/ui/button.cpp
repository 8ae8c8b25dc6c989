/*
 * Sends pointer clicks and submits through one Click, so the interactable test guards both.
 */
#include "platform/ui/button.h"

namespace velmora {

bool Button::Click() {
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::OnSubmit() {
    Click();
}

}  // namespace velmora
