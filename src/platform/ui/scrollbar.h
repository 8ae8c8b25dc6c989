#pragma once
// A scroll position 0..1 with a handle that covers `size` of the track, set from
// code or by pressing and dragging along the bar. With numberOfSteps > 1 the
// value snaps to that many evenly spaced positions. onValueChanged fires only
// when the value really changes.

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace velmora {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IDragHandler {
  public:
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    int numberOfSteps = 0;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s) { size_ = glm::clamp(s, 0.0f, 1.0f); }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

  private:
    void Set(float v, bool notify);
    void SetFromPointer(const Vec2& screen);

    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace velmora
