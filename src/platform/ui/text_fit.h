#pragma once
// The shrink-to-fit rule: a text is drawn at its own size when it fits its
// box, else at the largest whole pixel size at which its widest line and all
// its lines do. Fonts come from the backend through TextMeasure, so the rule
// runs the same on a screen and in a test with no GPU.

#include <string>

#include "platform/core/math.h"
#include "platform/ui/text.h"

namespace velmora {

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // Pixels taken by `text` (lines as written) at `pixelSize`, outline included.
    virtual Vec2 Measure(const std::string& text, FontRole font, bool bold, int pixelSize,
                         int outlinePixels) = 0;
};

struct FittedText {
    int pixelSize = 0;
    // False when the text does not fit even at kMinFitPixels (it is drawn
    // there, too large).
    bool fits = false;
};

inline constexpr int kMinFitPixels = 4;

// `wanted` is the text's own size in pixels, `box` its rectangle in pixels.
FittedText FitText(TextMeasure& measure, const std::string& text, FontRole font, bool bold, float wanted,
                   const Vec2& box, int outlinePixels);

}  // namespace velmora
