/*
 * Keeps one number within its limits, whether code, a pointer or a changed limit moves it. A
 * pointer position becomes a fraction of the rectangle, then a value in SetNormalizedValue, and
 * Set constrains it, stores it and only then raises the event.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace velmora {

float Slider::Constrain(float v) const {
    // The limits may be set in reverse, and std::clamp needs them in order.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Constrain(v);
    if (next == value_)
        return;
    value_ = next;
    if (notify)
        onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    // Setting the current value again pulls it into the new range: 8 with the maximum lowered to 5
    // becomes 5 and notifies.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range reads as 0 instead of dividing by zero.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float t) {
    // Mixing from min_ to max_ also serves reversed limits: from 10 to 0, t = 0.25 gives 7.5.
    SetValue(glm::mix(min_, max_, glm::clamp(t, 0.0f, 1.0f)));
}

void Slider::SetFromPointer(const Vec2& screen) {
    if (!IsInteractable())
        return;
    Vec2 local;
    if (!rectTransform().ScreenPointToLocalPoint(screen, local))
        return;
    Rect r = rectTransform().rect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float t = horizontal ? (r.width > 0 ? (local.x - r.xMin()) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.yMin()) / r.height : 0);
    t = glm::clamp(t, 0.0f, 1.0f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData.position);
}

}  // namespace velmora
