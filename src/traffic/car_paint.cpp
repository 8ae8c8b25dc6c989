/*
 * Picks a palette colour by wrapped index and gives it to the body.
 */
#include "traffic/car_paint.h"

#include "platform/render/mesh_renderer.h"

namespace velmora {

void CarPaint::Paint(int index) {
    if (palette.empty())
        return;
    const int n = paletteSize();
    // The second remainder handles negative indexes: with five colours, -1 becomes 4.
    index_ = ((index % n) + n) % n;
    if (body)
        body->color = palette[static_cast<size_t>(index_)];
}

}  // namespace velmora
