#pragma once
// The triangles that show an Image in its rectangle: the whole rectangle, or
// for a filled image the part its fill amount uncovers (a bar from one edge, or
// a sweep around the centre, an edge's midpoint or a corner). Pure geometry in
// the element's own units, so that it can be checked without a screen.

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace velmora::desktop {

struct FillVertex {
    Vec2 position;
    Vec2 uv;  // 0..1 across the rectangle
};

// A triangle list; empty when nothing shows.
std::vector<FillVertex> ImageTriangles(const Rect& rect, Image::Type type, Image::FillMethod method,
                                       int fillOrigin, bool clockwise, float fillAmount);

inline std::vector<FillVertex> ImageTriangles(const Image& image, const Rect& rect) {
    return ImageTriangles(rect, image.type, image.fillMethod, image.fillOrigin, image.fillClockwise,
                          image.fillAmount());
}

}  // namespace velmora::desktop
