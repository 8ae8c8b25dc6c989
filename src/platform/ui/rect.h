#pragma once
// An axis-aligned rectangle: its lower-left corner and its size.

#include "platform/core/math.h"

namespace velmora {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(const Vec2& min, const Vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The lower and left edges belong to the rectangle, the upper and right ones
    // to its neighbours, so that abutting rectangles never share a point.
    bool Contains(const Vec2& p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace velmora
