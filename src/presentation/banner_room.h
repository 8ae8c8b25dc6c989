#pragma once
// Keeps a screen's controls clear of the banners on screen. Of the children of
// its object, those anchored to the top edge move down by what the banners take
// from the top, those stretched over the height give up the top strip, and
// those anchored in between move to the middle of what the banners leave. The
// game's controls on the bottom edge stand higher than any bottom strip and
// stay. Other moves of those children (the safe area's) are kept.

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;
class RectTransform;

class BannerRoom : public Behaviour {
  public:
    // A child too tall for what the banners leave is scaled down to fit, and
    // kept clear of `reserveTop` canvas units under the top corners' controls.
    RectTransform* fitted = nullptr;
    float reserveTop = 0;

    // Canvas units taken now, from the top and from the bottom.
    float topRoom() const { return top_; }
    float bottomRoom() const { return bottom_; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    void Shift(float top, float bottom);
    void Fit();

    Canvas* canvas_ = nullptr;
    float top_ = 0;
    float bottom_ = 0;
    float height_ = 0;
    float width_ = 0;
    float fittedY_ = 0;
    bool fittedYKnown_ = false;
};

}  // namespace velmora
