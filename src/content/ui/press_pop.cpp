/*
 * Shrinks a control while it is pressed and lets it spring back on release; each new scaling first
 * kills the tweens on the transform, so two never pull at the same scale.
 */
#include "content/ui/press_pop.h"

#include "platform/tween/tween.h"
#include "platform/ui/selectable.h"

namespace velmora::content::ui {

void PressPop::OnPointerDown(const PointerEventData&) {
    // A control without a Selectable still shrinks; only one that is present and not interactable
    // is left alone.
    const Selectable* control = gameObject().GetComponent<Selectable>();
    if (control && !control->IsInteractable())
        return;
    Tween::KillAll(transform());
    Tween::Scale(transform(), Vec3(kPressedScale, kPressedScale, 1), kPressTime).SetEase(Ease::QuadOut);
}

void PressPop::OnPointerUp(const PointerEventData&) {
    Tween::KillAll(transform());
    Tween::Scale(transform(), Vec3(1), kReleaseTime).SetEase(Ease::BackOut);
}

void PressPop::OnDisable() {
    // A dialog closed by its own button comes back at rest.
    Tween::KillAll(transform());
    transform().SetLocalScale(Vec3(1));
}

}  // namespace velmora::content::ui
