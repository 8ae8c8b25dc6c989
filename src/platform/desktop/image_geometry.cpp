#include "platform/desktop/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace velmora::desktop {

namespace {

FillVertex At(const Rect& r, const Vec2& p) {
    return {p, {(p.x - r.x) / r.width, (p.y - r.y) / r.height}};
}

void Quad(std::vector<FillVertex>& out, const Rect& whole, const Rect& part) {
    FillVertex a = At(whole, part.min()), b = At(whole, {part.xMax(), part.y});
    FillVertex c = At(whole, part.max()), d = At(whole, {part.x, part.yMax()});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where the ray from `pivot` (inside or on the rectangle) at `angle` leaves it.
Vec2 Exit(const Rect& r, const Vec2& pivot, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e30f;
    constexpr float kEps = 1e-6f;
    if (dx > kEps)
        t = std::min(t, (r.xMax() - pivot.x) / dx);
    if (dx < -kEps)
        t = std::min(t, (r.xMin() - pivot.x) / dx);
    if (dy > kEps)
        t = std::min(t, (r.yMax() - pivot.y) / dy);
    if (dy < -kEps)
        t = std::min(t, (r.yMin() - pivot.y) / dy);
    return pivot + Vec2(dx, dy) * std::max(t, 0.0f);
}

// A fan around `pivot` from `start` (radians, counter-clockwise from +x) over
// `sweep` radians in direction `sign` (-1 clockwise on screen). Between two
// corners the rectangle's edge is straight, so the fan needs a spoke only at
// each end and at every corner the sweep passes.
void Sweep(std::vector<FillVertex>& out, const Rect& r, const Vec2& pivot, float start, float sweep,
           float sign) {
    std::vector<float> spokes = {0.0f, sweep};
    for (const Vec2& corner : {r.min(), Vec2(r.xMax(), r.y), r.max(), Vec2(r.x, r.yMax())}) {
        Vec2 d = corner - pivot;
        if (glm::length(d) < 1e-6f)
            continue;
        float u = std::fmod((std::atan2(d.y, d.x) - start) * sign, glm::two_pi<float>());
        if (u < 0)
            u += glm::two_pi<float>();
        if (u > 0 && u < sweep)
            spokes.push_back(u);
    }
    std::sort(spokes.begin(), spokes.end());
    for (size_t i = 0; i + 1 < spokes.size(); ++i) {
        Vec2 a = Exit(r, pivot, start + sign * spokes[i]);
        Vec2 b = Exit(r, pivot, start + sign * spokes[i + 1]);
        out.insert(out.end(), {At(r, pivot), At(r, a), At(r, b)});
    }
}

}  // namespace

std::vector<FillVertex> ImageTriangles(const Rect& rect, Image::Type type, Image::FillMethod method,
                                       int fillOrigin, bool clockwise, float fillAmount) {
    std::vector<FillVertex> out;
    if (rect.width <= 0 || rect.height <= 0)
        return out;
    if (type != Image::Type::Filled) {
        Quad(out, rect, rect);
        return out;
    }
    float f = glm::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0)
        return out;
    const float sign = clockwise ? -1.0f : 1.0f;
    const int origin = ((fillOrigin % 4) + 4) % 4;
    switch (method) {
        case Image::FillMethod::Horizontal: {
            Rect part = rect;
            part.width = rect.width * f;
            if (origin % 2 == 1)
                part.x = rect.xMax() - part.width;
            Quad(out, rect, part);
            break;
        }
        case Image::FillMethod::Vertical: {
            Rect part = rect;
            part.height = rect.height * f;
            if (origin % 2 == 1)
                part.y = rect.yMax() - part.height;
            Quad(out, rect, part);
            break;
        }
        case Image::FillMethod::Radial360: {
            // Origins bottom, right, top, left: the sweep starts pointing there.
            static constexpr float kStart[4] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(),
                                                glm::pi<float>()};
            Sweep(out, rect, rect.center(), kStart[origin], glm::two_pi<float>() * f, sign);
            break;
        }
        case Image::FillMethod::Radial180: {
            // Pivot on the origin edge's midpoint; a clockwise sweep starts along
            // that edge towards its left-hand end as seen from the centre.
            const Vec2 c = rect.center();
            const Vec2 pivots[4] = {{c.x, rect.y}, {rect.xMax(), c.y}, {c.x, rect.yMax()}, {rect.x, c.y}};
            static constexpr float kClockwiseStart[4] = {glm::pi<float>(), -glm::half_pi<float>(), 0.0f,
                                                         glm::half_pi<float>()};
            float start = clockwise ? kClockwiseStart[origin] : kClockwiseStart[origin] + glm::pi<float>();
            Sweep(out, rect, pivots[origin], start, glm::pi<float>() * f, sign);
            break;
        }
        case Image::FillMethod::Radial90: {
            // Corners bottom-left, top-left, top-right, bottom-right.
            const Vec2 pivots[4] = {rect.min(), {rect.x, rect.yMax()}, rect.max(), {rect.xMax(), rect.y}};
            static constexpr float kClockwiseStart[4] = {glm::half_pi<float>(), 0.0f, -glm::half_pi<float>(),
                                                         glm::pi<float>()};
            float start =
                clockwise ? kClockwiseStart[origin] : kClockwiseStart[origin] - glm::half_pi<float>();
            Sweep(out, rect, pivots[origin], start, glm::half_pi<float>() * f, sign);
            break;
        }
    }
    return out;
}

}  // namespace velmora::desktop
