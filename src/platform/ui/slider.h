#pragma once
// A value between a minimum and a maximum, set from code or by pressing and
// dragging along the slider's rectangle. onValueChanged fires only when the
// value really changes, after clamping (and rounding with wholeNumbers).

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace velmora {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
  public:
    SliderDirection direction = SliderDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value is clamped into the new range, with the event if it moves.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

  private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const Vec2& screen);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace velmora
