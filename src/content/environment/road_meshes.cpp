#include "content/environment/road_meshes.h"

#include <algorithm>
#include <cmath>

#include "content/environment/environment_palettes.h"
#include "platform/render/mesh_builder.h"
#include "traffic/road_layout.h"

namespace velmora::content {

namespace {

using Look = MeshBuilder::Look;

Look Plain(const Color& c, float shine = 0.2f) {
    return Look{Vec3(c.r, c.g, c.b), 0.0f, shine, 0.0f};
}

// Heights over the ground: paint over asphalt over the lot's level, and the
// junction's plain square over the paint of the road through it.
constexpr float kAsphalt = 0.012f;
constexpr float kPaint = 0.024f;
constexpr float kJunction = 0.036f;
constexpr float kKerbTop = 0.14f;
constexpr float kPavementTop = 0.11f;
constexpr float kKerbWidth = 0.25f;
constexpr float kPavementWidth = 1.5f;

// A flat rectangle over (u0..u1) x (v0..v1) of the arm at height y.
void Flat(MeshBuilder& b, const Vec3& a, const Vec3& c, float u0, float u1, float v0, float v1, float y,
          const Look& look) {
    const Vec3 up(0, y, 0);
    b.Quad(a * u0 + c * v0 + up, a * u1 + c * v0 + up, a * u1 + c * v1 + up, a * u0 + c * v1 + up,
           Vec3(0, 1, 0), look);
}

// A raised strip over (u0..u1) x (v0..v1), `top` high.
void Raised(MeshBuilder& b, const Vec3& a, const Vec3& c, float u0, float u1, float v0, float v1, float top,
            const Look& look) {
    const Vec3 centre = a * ((u0 + u1) * 0.5f) + c * ((v0 + v1) * 0.5f) + Vec3(0, top * 0.5f, 0);
    const Vec3 half = glm::abs(a * ((u1 - u0) * 0.5f) + c * ((v1 - v0) * 0.5f)) + Vec3(0, top * 0.5f, 0);
    b.Box(centre, half, look);
}

}  // namespace

MeshPtr GroundMesh(const EnvironmentPalette& p) {
    MeshBuilder b;
    constexpr float kHalf = 450.0f, kSquare = 15.0f;
    for (float x = -kHalf; x < kHalf; x += kSquare)
        for (float z = -kHalf; z < kHalf; z += kSquare)
            Flat(b, Vec3(1, 0, 0), Vec3(0, 0, 1), x, x + kSquare, z, z + kSquare, 0.0f,
                 Plain(p.ground, 0.0f));
    return b.Build();
}

MeshPtr RoadArmMesh(const EnvironmentPalette& p, const Vec3& a, const Vec3& c) {
    MeshBuilder b;
    const float width = RoadLayout::kRoadWidth;
    const Look asphalt = Plain(p.road), paint = Plain(p.paint, 0.4f);
    Flat(b, a, c, 0, kRoadRun, 0, width, kAsphalt, asphalt);
    // Edge lines, and the dashes between the two lanes (2.5 and 4.5 from the
    // lot's edge, which lies a quarter cell inside the piece).
    Flat(b, a, c, 0, kRoadRun, 0.3f, 0.4f, kPaint, paint);
    Flat(b, a, c, 0, kRoadRun, width - 0.4f, width - 0.3f, kPaint, paint);
    const float middle = (RoadLayout::kInnerLane + RoadLayout::kOuterLane) * 0.5f - RoadLayout::kTriggerInset;
    for (float u = 0.5f; u < kRoadRun; u += 2.0f)
        Flat(b, a, c, u, u + 1.0f, middle - 0.06f, middle + 0.06f, kPaint, paint);
    // Kerb and pavement on the outer side, the whole way.
    Raised(b, a, c, 0, kRoadRun, width, width + kKerbWidth, kKerbTop, Plain(p.kerb, 0.3f));
    Raised(b, a, c, 0, kRoadRun, width + kKerbWidth, width + kKerbWidth + kPavementWidth, kPavementTop,
           Plain(p.pavement));
    // The inner side of the road met at this piece's start, past the junction.
    Raised(b, a, c, 0, kKerbWidth, width, kRoadRun, kKerbTop, Plain(p.kerb, 0.3f));
    Raised(b, a, c, kKerbWidth, kKerbWidth + kPavementWidth, width + kKerbWidth + kPavementWidth, kRoadRun,
           kPavementTop, Plain(p.pavement));
    // The junction's square behind the start: plain asphalt over that road's paint.
    Flat(b, a, c, -width, 0, 0, width, kJunction, asphalt);
    return b.Build();
}

MeshPtr CrossingMesh(const EnvironmentPalette& p, float x0, float x1) {
    MeshBuilder b;
    const Look paint = Plain(p.paint, 0.4f);
    for (float x = x0 + 0.2f; x + 0.35f <= x1; x += 0.7f)
        Flat(b, Vec3(1, 0, 0), Vec3(0, 0, 1), x, x + 0.35f, -0.8f, 0.8f, kJunction + 0.012f, paint);
    return b.Build();
}

}  // namespace velmora::content
