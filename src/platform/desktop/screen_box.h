#pragma once
// The pixels around points as a view shows them: what a draw can touch, to
// know which parts of a kept picture it changes.

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "platform/desktop/dirty_region.h"

namespace velmora::desktop {

// The pixels around points as `toClip` shows them (shifted by the shake),
// padded against rounding; the whole picture once a point lies behind the eye.
class ScreenBoxBuilder {
  public:
    ScreenBoxBuilder(const Mat4& toClip, const Vec2& clipOffset, int width, int height)
        : toClip_(toClip), clipOffset_(clipOffset), width_(width), height_(height) {}

    void Add(const Vec3& point) {
        const Vec4 c = toClip_ * Vec4(point, 1.0f);
        if (c.w <= 1e-5f) {
            behind_ = true;
            return;
        }
        const Vec2 ndc = Vec2(c.x, c.y) / c.w + clipOffset_;
        lo_ = glm::min(lo_, ndc);
        hi_ = glm::max(hi_, ndc);
    }

    PixelRect Box() const {
        if (behind_)
            return {0, 0, width_, height_};
        if (lo_.x > hi_.x)
            return {};
        // Far outside the picture is as good as its edge, and stays in range.
        auto pixel = [](float ndc, int size) {
            return (std::clamp(ndc, -4.0f, 4.0f) * 0.5f + 0.5f) * static_cast<float>(size);
        };
        constexpr int kPad = 2;
        return {static_cast<int>(std::floor(pixel(lo_.x, width_))) - kPad,
                static_cast<int>(std::floor(pixel(lo_.y, height_))) - kPad,
                static_cast<int>(std::ceil(pixel(hi_.x, width_))) + kPad,
                static_cast<int>(std::ceil(pixel(hi_.y, height_))) + kPad};
    }

  private:
    Mat4 toClip_;
    Vec2 clipOffset_;
    int width_, height_;
    Vec2 lo_{1e30f}, hi_{-1e30f};
    bool behind_ = false;
};

}  // namespace velmora::desktop
