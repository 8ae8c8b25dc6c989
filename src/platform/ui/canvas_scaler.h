#pragma once
// Sizes a screen-space canvas for the screen: in ScaleWithScreenSize mode the
// canvas keeps the reference resolution's layout and scales it by the screen's
// width (match 0), its height (match 1) or a blend between them on a log scale;
// or, matching Expand, by whichever of the two is smaller, so that the whole
// reference rectangle fits on any screen and the extra room goes to the sides
// (landscape) or to the top and bottom (a tall portrait).

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace velmora {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Component {
  public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height (MatchWidthOrHeight only).
    float matchWidthOrHeight = 0.0f;
    // Used in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    float ScaleFactorFor(float screenWidth, float screenHeight) const;

  private:
    // The last answer, for every layout of the canvas asks again.
    struct Asked {
        ScaleMode mode;
        Vec2 reference;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        float width, height;
        bool operator==(const Asked&) const = default;
    };
    mutable Asked asked_{};
    mutable float answer_ = 0;
    mutable bool answered_ = false;
};

}  // namespace velmora
