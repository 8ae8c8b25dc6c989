#pragma once
// Triangles of the mesh renderer's shapes, in the object's local space and
// fitting the boxes MeshKindBounds gives. Every triangle winds so that
// cross(b - a, c - a) points out of the shape, along its vertices' normals.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh_renderer.h"

namespace velmora::desktop {

struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
    // 0..1 across the shape's faces; the pattern material reads it.
    Vec2 uv;
};

// A triangle list: every three vertices are one triangle.
std::vector<ShapeVertex> BuildShape(MeshKind kind);

}  // namespace velmora::desktop
