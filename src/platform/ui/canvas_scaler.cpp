#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/check.h"

namespace velmora {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor;
    const Asked now{uiScaleMode,        referenceResolution, screenMatchMode,
                    matchWidthOrHeight, screenWidth,         screenHeight};
    if (answered_ && now == asked_)
        return answer_;
    VELMORA_CHECK(referenceResolution.x > 0 && referenceResolution.y > 0,
                  "canvas scaler reference resolution must be positive");
    // Blending on a log scale keeps a screen twice as wide and half as tall at
    // factor 1 for a match of 0.5, where a linear blend would give 1.25.
    float logWidth = std::log2(screenWidth / referenceResolution.x);
    float logHeight = std::log2(screenHeight / referenceResolution.y);
    asked_ = now;
    answered_ = true;
    if (screenMatchMode == ScreenMatchMode::Expand)
        answer_ = std::exp2(std::min(logWidth, logHeight));
    else
        answer_ = std::exp2(glm::mix(logWidth, logHeight, glm::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
    return answer_;
}

}  // namespace velmora
