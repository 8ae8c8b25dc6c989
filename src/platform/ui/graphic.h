#pragma once
// A visible UI element: a colour and whether it catches pointers. The desktop
// draws graphics; pointer routing hit-tests them.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace velmora {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color{1, 1, 1, 1};
    // Catches pointers over its rectangle, whatever its alpha: a clear image
    // still blocks what lies behind it.
    bool raycastTarget = true;

    RectTransform& rectTransform();
    const RectTransform& rectTransform() const;
    // The nearest canvas above, or null when the element is on no canvas.
    Canvas* canvas() const;
    // color.a times the alpha of the canvas groups above.
    float DrawAlpha() const;
    // Active, enabled, a raycast target not let through by a canvas group, and
    // over the screen point.
    bool CatchesScreenPoint(const Vec2& screen) const;

  protected:
    void Awake() override;
    // Listed in the runtime's GraphicRegistry while active and enabled; a
    // subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class GraphicRegistry;
    int registrySlot_ = -1;
};

}  // namespace velmora
