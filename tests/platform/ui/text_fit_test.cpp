// The shrink-to-fit rule at its edges, with a font whose every glyph is half
// as wide as the size and whose lines are 1.25 sizes apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/ui/text_fit.h"

namespace velmora {
namespace {

// Makes measurements computable by hand, so each expected size can be checked without a real font.
// Width comes from the longest line and height from the number of lines; the role and the unnamed
// flag are ignored.
class HalfWidthFont : public TextMeasure {
  public:
    Vec2 Measure(const std::string& text, FontRole, bool, int size, int outline) override {
        ++calls;
        size_t widest = 0, lines = 0;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line); ++lines)
            widest = std::max(widest, line.size());
        const float s = static_cast<float>(size);
        // Two lines at size 22 are 22 + 27.5 = 49.5 high and fit a box of 50; at 23 they need
        // 51.75. The outline is added twice per axis, once for each side.
        return {static_cast<float>(widest) * s * 0.5f + 2.0f * static_cast<float>(outline),
                s + (static_cast<float>(lines) - 1) * s * 1.25f + 2.0f * static_cast<float>(outline)};
    }
    int calls = 0;
};

struct FitCase {
    const char* what;
    std::string text;
    float wanted;
    Vec2 box;
    int outline;
    int size;
    bool fits;
};

// Most expected sizes follow from the width: ten letters at size 20 are 10 * 20 * 0.5 = 100 wide.
// With an outline of 2, four letters at 38 take 76 + 4 = 80.
TEST(TextFitTest, ShrinksToTheLargestSizeThatFitsAndNoFurther) {
    const FitCase cases[] = {
        {"exactly as wide as the box keeps its size", "ABCD", 40, {80, 100}, 0, 40, true},
        {"a pixel narrower takes the next size down", "ABCD", 40, {79, 100}, 0, 39, true},
        {"far too wide shrinks in proportion", "ABCDEFGHIJ", 40, {100, 100}, 0, 20, true},
        {"too tall for the box shrinks to its height", "AB", 40, {1000, 30}, 0, 30, true},
        {"every line counts, and the widest", "AB\nABCDEFGH", 40, {160, 200}, 0, 40, true},
        {"two lines in a box for one", "AB\nAB", 40, {1000, 50}, 0, 22, true},
        {"an outline takes room on both sides", "ABCD", 40, {80, 100}, 2, 38, true},
        {"a text that fits is never enlarged", "AB", 40, {1000, 1000}, 0, 40, true},
        {"a fractional size rounds to the nearest pixel", "ABCD", 39.6f, {80, 100}, 0, 40, true},
        {"below the smallest size it reports the fault",
         "ABCDEFGHIJKLMNOP",
         40,
         {10, 100},
         0,
         kMinFitPixels,
         false},
    };
    for (const FitCase& c : cases) {
        // A new font for each case, so that the call count starts at zero.
        HalfWidthFont font;
        const FittedText fitted = FitText(font, c.text, FontRole::Display, false, c.wanted, c.box, c.outline);
        EXPECT_EQ(fitted.pixelSize, c.size) << c.what;
        EXPECT_EQ(fitted.fits, c.fits) << c.what;
        // Stepping down one size at a time from 40 to 20 would take 21 measurements, so the limit
        // rules out a plain linear search.
        EXPECT_LT(font.calls, 8) << c.what << ": the search starts near the answer";
    }
}

}  // namespace
}  // namespace velmora
