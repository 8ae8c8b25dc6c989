/*
 * Two behaviours that force a layout value: one rewrites the top offset when it differs, the other
 * reacts to scroll events.
 */
#include "presentation/layout_fixers.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace velmora {

void InGameRectSet::Update() {
    // Looked up again each frame, so a rectangle added later is still found.
    _rectTransform = gameObject().GetComponent<RectTransform>();
    if (!_rectTransform)
        return;
    const Vec2 offset = _rectTransform->offsetMax();
    // Asked every frame and nearly always in place already.
    if (offset.y != _top)
        _rectTransform->SetOffsetMax(Vec2(offset.x, _top));
}

void ScrollbarController::Start() {
    scrollbar = gameObject().GetComponent<Scrollbar>();
    if (!scrollbar)
        return;
    Scrollbar* bar = scrollbar;
    bar->onValueChanged.AddListener([bar](float) {
        if (bar->IsInteractable())
            bar->SetValue(1);
    });
}

}  // namespace velmora
