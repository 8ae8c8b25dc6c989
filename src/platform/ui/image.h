#pragma once
// A picture: a named sprite tinted by the colour, drawn whole or, when filled,
// only in part (a bar, a radial countdown) as fillAmount says. With no sprite
// to show it is drawn as its shape (a rectangle, a rounded rectangle or an
// ellipse), optionally over a soft drop shadow; with a glyph it is that glyph
// of the icon font, fitted into the rectangle. Headless runs only lay it out.

#include <string>

#include "platform/ui/graphic.h"

namespace velmora {

enum class ImageShape { Rectangle, RoundedRectangle, Ellipse };

// A blurred copy of the shape under it, in the element's own units. A clear
// colour means no shadow.
struct DropShadow {
    Vec2 offset{0, -10};
    float softness = 14;
    Color color{0, 0, 0, 0};

    bool visible() const { return color.a > 0; }
};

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

    ImageShape shape = ImageShape::Rectangle;
    // Of a rounded rectangle, in the element's own units; at most half its
    // shorter side.
    float cornerRadius = 0;
    DropShadow shadow;
    // UTF-8 of one icon-font glyph; drawn in place of the shape when set.
    std::string glyph;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = glm::clamp(amount, 0.0f, 1.0f); }

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace velmora
