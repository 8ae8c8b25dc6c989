#pragma once
// Sizes a screen-space canvas for the screen: in ScaleWithScreenSize mode the
// canvas keeps the reference resolution's layout and scales it by the screen's
// width (match 0), its height (match 1) or a blend between them on a log scale.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace velmora {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
  public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    // Used in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace velmora
