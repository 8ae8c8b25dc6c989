#pragma once
// Which mesh renderer a camera sees at a screen point: the nearest opaque
// shape along the ray through the pixel, tested against the box each shape
// fills (exact for boxes, planes and quads; the bounding box for round
// shapes), or against the triangles of a mesh made in code.
// Tests and the screenshot probe use it to know what colour a pixel must show.

#include <optional>

#include "platform/core/math.h"

namespace velmora {
class Camera;
class MeshRenderer;
}  // namespace velmora

namespace velmora::desktop {

struct PickHit {
    MeshRenderer* renderer = nullptr;
    float distance = 0;
    Vec3 point{0};
    // The colour drawn there before light: for a mesh made in code, the hit
    // triangle's own colour or the renderer's where it is painted.
    Color color;
};

std::optional<PickHit> PickMesh(const Camera& camera, const Vec2& screen);

// The colour a renderer is drawn in before light: its colour times its material's.
Color BaseColor(const MeshRenderer& renderer);

}  // namespace velmora::desktop
