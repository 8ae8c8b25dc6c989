#pragma once
// A picture: a named sprite tinted by the colour, drawn whole or, when filled,
// only in part (a bar, a radial countdown) as fillAmount says.

#include <string>

#include "platform/ui/graphic.h"

namespace velmora {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // radial fills 0 bottom, 1 right, 2 top, 3 left (Radial90: the corners
    // bottom-left, top-left, top-right, bottom-right).

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace velmora
