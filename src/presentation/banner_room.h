#pragma once
// Keeps a screen's controls clear of the banners on screen. Of the children of
// its object, those anchored to the top edge move down by what the banners take
// from the top, those anchored to the bottom edge move up by what they take
// from the bottom, those stretched over the height give up both, and the rest
// move to the middle of what is left. Other moves of those children (the safe
// area's) are kept.

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;

class BannerRoom : public Behaviour {
  public:
    // Canvas units taken now, from the top and from the bottom.
    float topRoom() const { return top_; }
    float bottomRoom() const { return bottom_; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    void Shift(float top, float bottom);

    Canvas* canvas_ = nullptr;
    float top_ = 0;
    float bottom_ = 0;
};

}  // namespace velmora
