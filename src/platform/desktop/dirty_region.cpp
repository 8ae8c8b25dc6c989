/*
 * Reduces the changed rectangles of a frame to a short list without overlaps, or to a full redraw.
 * Reset comes first, because Add clips to the size it sets; Resolve comes after the last Add and
 * before the result is read.
 */
#include "platform/desktop/dirty_region.h"

#include <algorithm>

namespace velmora::desktop {

// The box around both. An empty one is left out, or its corners would stretch the box:
// {10,10,20,20} with {0,0,0,0} would give {0,0,20,20}.
PixelRect PixelRect::Union(const PixelRect& o) const {
    if (empty())
        return o;
    if (o.empty())
        return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// A rectangle wholly outside comes out empty: x from 120 to 130 in a width of 100 becomes 120 to
// 100.
PixelRect PixelRect::Clipped(int width, int height) const {
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
}

void DirtyRegion::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    full_ = false;
    rects_.clear();
}

void DirtyRegion::Add(const PixelRect& rect) {
    if (full_)
        return;
    const PixelRect r = rect.Clipped(width_, height_);
    if (!r.empty())
        rects_.push_back(r);
}

namespace {

// Overlapping rectangles become one, until none overlap: a pixel is then
// drawn once, and a merged one may meet others it did not before.
void MergeOverlaps(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        // The scan starts over after each merge, since the list has changed under it. It ends
        // because each merge makes the list one shorter.
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (rects[i].Meets(rects[j])) {
                    rects[i] = rects[i].Union(rects[j]);
                    // The last one fills the gap; j is above i, so the merged one stays in place.
                    rects[j] = rects.back();
                    rects.pop_back();
                    merged = true;
                }
    }
}

}  // namespace

void DirtyRegion::Resolve() {
    if (full_) {
        rects_.clear();
        return;
    }
    MergeOverlaps(rects_);
    // Too many: join the pair that adds the fewest pixels.
    while (static_cast<int>(rects_.size()) > kMaxRects) {
        size_t bestI = 0, bestJ = 1;
        // No two overlap here, so growth is never negative and -1 can mean that no pair has been
        // seen. Two 10 x 10 squares side by side, 10 apart, grow by 300 - 200 = 100.
        long bestGrowth = -1;
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                const long growth = rects_[i].Union(rects_[j]).area() - rects_[i].area() - rects_[j].area();
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        rects_[bestI] = rects_[bestI].Union(rects_[bestJ]);
        rects_[bestJ] = rects_.back();
        rects_.pop_back();
        MergeOverlaps(rects_);
    }
    long area = 0;
    for (const PixelRect& r : rects_)
        area += r.area();
    // Without overlaps the sum counts no pixel twice. In a 100 x 100 picture 5000 pixels stay as
    // parts, 5001 redraw it whole.
    if (static_cast<float>(area) > kFullShare * static_cast<float>(width_) * static_cast<float>(height_)) {
        full_ = true;
        rects_.clear();
    }
}

}  // namespace velmora::desktop
