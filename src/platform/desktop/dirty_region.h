#pragma once
// The parts of a picture that must be drawn again: pixel rectangles gathered
// over a frame, merged where they overlap, and given up for the whole picture
// once they cover so much of it that one full draw is cheaper.

#include <vector>

namespace velmora::desktop {

// Pixels [x0, x1) x [y0, y1), counted from the bottom left.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * static_cast<long>(y1 - y0); }
    bool Meets(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelRect Union(const PixelRect& o) const;
    PixelRect Clipped(int width, int height) const;
    bool operator==(const PixelRect&) const = default;
};

class DirtyRegion {
  public:
    // Past this share of the picture, or this many separate rectangles, the
    // rest are merged or the whole picture is drawn.
    static constexpr float kFullShare = 0.5f;
    static constexpr int kMaxRects = 8;

    void Reset(int width, int height);
    void Add(const PixelRect& rect);
    void AddAll() { full_ = true; }

    // Merges what was added; afterwards `full()` or `rects()` say what to draw.
    void Resolve();
    bool full() const { return full_; }
    bool clean() const { return !full_ && rects_.empty(); }
    const std::vector<PixelRect>& rects() const { return rects_; }

  private:
    int width_ = 0, height_ = 0;
    bool full_ = false;
    std::vector<PixelRect> rects_;
};

}  // namespace velmora::desktop
