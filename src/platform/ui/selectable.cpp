/*
 * Tracks whether a press is held: it starts on pointer down if input is allowed at that moment,
 * and ends on pointer up or when the control is disabled.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

void Selectable::Awake() {
    EnsureRectTransform(gameObject());
}

void Selectable::OnDisable() {
    pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::GroupAllowsInteraction(gameObject());
}

RectTransform& Selectable::rectTransform() {
    return EnsureRectTransform(gameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // Decided once per press: a control made interactable while the pointer is already down stays
    // unpressed.
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

}  // namespace velmora
