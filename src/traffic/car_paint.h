#pragma once
// A car's body colour: one of its skin's palette, chosen for it when the board
// is built (so that touching cars differ) and worn by the body's renderer.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace velmora {

class MeshRenderer;

class CarPaint : public Component {
  public:
    // Authored on the car template.
    std::vector<Color> palette;
    MeshRenderer* body = nullptr;

    // Wears palette colour `index` (wrapped into the palette).
    void Paint(int index);
    int paletteSize() const { return static_cast<int>(palette.size()); }
    // The colour worn now, or -1 before the first paint.
    int colourIndex() const { return index_; }

  private:
    int index_ = -1;
};

}  // namespace velmora
