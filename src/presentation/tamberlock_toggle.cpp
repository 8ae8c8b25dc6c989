/*
 * Keeps a flag and its picture together: clicks and code both go through SetValue, which ends by
 * showing the matching sprite.
 */
#include "presentation/tamberlock_toggle.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace velmora {

void TamberlockToggle::Start() {
    if (!image)
        image = gameObject().GetComponent<Image>();
    ShowSprite();
}

void TamberlockToggle::SetValue(bool v) {
    value = v;
    if (!clickOnly)
        onValueChange.Invoke(v);
    ShowSprite();
}

void TamberlockToggle::OnPointerClick(const PointerEventData&) {
    if (!interactable)
        return;
    SetValue(!value);
    // SetValue has already fired the event when clickOnly is false, so firing only in the other
    // case keeps it to one event a click.
    if (clickOnly)
        onValueChange.Invoke(value);
}

void TamberlockToggle::ShowSprite() {
    if (image)
        image->glyph = value ? trueSprite : falseSprite;
}

}  // namespace velmora
