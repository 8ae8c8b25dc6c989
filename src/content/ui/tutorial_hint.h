#pragma once
// The look of the tutorial's pointer on top of what the tutorial controller
// does with it: the hand is held beside the car it teaches (to its right for
// an up or down swipe, below it for a left or right one) rather than over it;
// a refused swipe shakes the hand and flashes an arrow the right way; and the
// whole hint fades out while a dialog is open above it.

#include "platform/core/behaviour.h"
#include "platform/tween/tween_handle.h"
#include "presentation/tutorial_database.h"

namespace velmora {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace velmora

namespace velmora::content::ui {

class TutorialHint : public Behaviour {
  public:
    static constexpr float kArrowShown = 1.0f;
    static constexpr float kFade = 0.2f;

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Image* pointer = nullptr;
    Image* arrow = nullptr;

    // Whether a canvas drawn above the hint takes presses: a dialog is open.
    bool DialogAbove() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Refused(SwipeDirection direction);

    bool hidden_ = false;
    TweenHandle shake_;
};

}  // namespace velmora::content::ui
