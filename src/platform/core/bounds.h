#pragma once
// An axis-aligned box in world or local space, given by centre and half extents:
// what a collider covers, what a renderer draws, what a camera can see.

#include "platform/core/math.h"

namespace velmora {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};

    static Bounds FromMinMax(const Vec3& min, const Vec3& max);

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }

    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vec3& point);
    // The box around the eight corners of this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace velmora
