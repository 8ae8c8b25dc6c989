/*
 * Measures how well two colours stand apart and flattens a translucent colour onto another.
 * Luminance ignores alpha, so a translucent plate has to go through Blend before ContrastRatio.
 */
#include "content/ui/ui_palette.h"

#include <algorithm>
#include <cmath>

namespace velmora::content::ui {
namespace {
float Linear(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(const Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
}  // namespace

float ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // Argument order does not matter; white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Blend(const Color& top, const Color& over) {
    const float a = top.a;
    return Color{top.r * a + over.r * (1 - a), top.g * a + over.g * (1 - a), top.b * a + over.b * (1 - a), 1};
}

}  // namespace velmora::content::ui
