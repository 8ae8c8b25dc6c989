/*
 * Turns code calls and pointer positions into one clamped scroll value. Changes of the value end
 * in Set, which stores the new one before raising the event, so a listener that reads value()
 * already sees it.
 */
#include "platform/ui/scrollbar.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace velmora {

void Scrollbar::Set(float v, bool notify) {
    float next = glm::clamp(v, 0.0f, 1.0f);
    // The snap divides by numberOfSteps - 1, so 0 and 1 must stay out of it. With 5 steps, 0.4
    // becomes round(1.6) / 4 = 0.5.
    if (numberOfSteps > 1)
        next =
            std::round(next * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (next == value_)
        return;
    value_ = next;
    if (notify)
        onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetFromPointer(const Vec2& screen) {
    if (!IsInteractable())
        return;
    Vec2 local;
    if (!rectTransform().ScreenPointToLocalPoint(screen, local))
        return;
    Rect r = rectTransform().rect();
    bool horizontal =
        direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft;
    float extent = horizontal ? r.width : r.height;
    float along = horizontal ? local.x - r.xMin() : local.y - r.yMin();
    // The handle's centre follows the pointer; it travels the track less its length.
    float travel = extent * (1.0f - size_);
    // On a 100-unit track with size 0.2, travel is 80 and a press at 50 gives (50 - 10) / 80 =
    // 0.5. A full-length handle has no travel and gives 0 before any flip.
    float t = travel > 0 ? (along - extent * size_ * 0.5f) / travel : 0.0f;
    t = glm::clamp(t, 0.0f, 1.0f);
    if (direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom)
        t = 1.0f - t;
    SetValue(t);
}

void Scrollbar::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData.position);
}

void Scrollbar::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData.position);
}

}  // namespace velmora
