#include "platform/ui/text_fit.h"

#include <algorithm>
#include <cmath>

namespace velmora {

FittedText FitText(TextMeasure& measure, const std::string& text, FontRole font, bool bold, float wanted,
                   const Vec2& box, int outlinePixels) {
    auto fitsAt = [&](int size) {
        const Vec2 used = measure.Measure(text, font, bold, size, outlinePixels);
        return used.x <= box.x && used.y <= box.y;
    };
    int size = std::max(kMinFitPixels, static_cast<int>(std::lround(wanted)));
    if (fitsAt(size))
        return {size, true};
    // Glyph widths grow about in proportion to the size: start near the
    // answer, then step, since hinting makes the growth uneven.
    const Vec2 used = measure.Measure(text, font, bold, size, outlinePixels);
    const float scale = std::min(used.x > 0 ? box.x / used.x : 1.0f, used.y > 0 ? box.y / used.y : 1.0f);
    int guess =
        std::clamp(static_cast<int>(std::floor(static_cast<float>(size) * scale)), kMinFitPixels, size - 1);
    while (guess + 1 < size && fitsAt(guess + 1))
        ++guess;
    while (guess > kMinFitPixels && !fitsAt(guess))
        --guess;
    return {guess, fitsAt(guess)};
}

}  // namespace velmora
