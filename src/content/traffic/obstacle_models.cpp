/*
 * Builds the road obstacles as meshes from a few primitives: each public function fills a
 * MeshBuilder of its own and returns the finished mesh. Box sizes are half extents, so a part that
 * rests on the ground has its centre at its own half height. The barrier and the gate's boom get
 * their stripes from StripedBar, which divides a span along z into blocks of alternating colour.
 */
#include "content/traffic/obstacle_models.h"

#include <cmath>

#include "platform/render/mesh_builder.h"

namespace velmora::content {

namespace {

using Look = MeshBuilder::Look;

Look Plain(const Color& c, float shine = 0.6f) {
    return Look{Vec3(c.r, c.g, c.b), 0.0f, shine, 0.0f};
}
const Look kWhite{Vec3(0.96f, 0.96f, 0.95f), 0.0f, 0.8f, 0.08f};
const Look kDark{Vec3(0.16f, 0.16f, 0.18f), 0.0f, 0.3f, 0.0f};
const Look kSteel{Vec3(0.55f, 0.57f, 0.60f), 0.0f, 1.0f, 0.0f};

// Stripes of `color` and white along z, from z0 to z1, on a bar of half size
// (hx, hy) across.
void StripedBar(MeshBuilder& b, float y, float hx, float hy, float z0, float z1, const Color& color) {
    // The count is the span over 0.3, rounded, and the stripes are then stretched to fill the span
    // exactly: 1.84 gives 6 stripes of about 0.307 each. The minimum of three keeps a very short
    // bar coloured, white, coloured.
    const int stripes = std::max(3, static_cast<int>(std::round((z1 - z0) / 0.3f)));
    const float step = (z1 - z0) / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float z = z0 + step * (static_cast<float>(i) + 0.5f);
        b.Box(Vec3(0, y, z), Vec3(hx, hy, step * 0.5f), i % 2 == 0 ? Plain(color) : kWhite);
    }
}

}  // namespace

MeshPtr ConeMesh(const Color& color) {
    MeshBuilder b;
    b.RoundedBox(Vec3(0, 0.04f, 0), Vec3(0.36f, 0.04f, 0.36f), 0.03f, Plain(color, 0.4f));
    b.Cone(Vec3(0, 0.08f, 0), 0.27f, 0.78f, 12, Plain(color, 0.8f));
    // The reflective band: a short ring standing out of the cone.
    b.Cylinder(Vec3(0, 0.42f, 0), Vec3(0, 1, 0), 0.165f, 0.12f, 12, kWhite);
    return b.Build();
}

MeshPtr BarrierMesh(const Color& color, float length) {
    MeshBuilder b;
    const float half = length * 0.5f;
    for (float z : {-half * 0.75f, half * 0.75f}) {
        b.Box(Vec3(0, 0.03f, z), Vec3(0.28f, 0.03f, 0.08f), kDark);
        b.Box(Vec3(0, 0.32f, z), Vec3(0.04f, 0.28f, 0.04f), kSteel);
    }
    StripedBar(b, 0.52f, 0.07f, 0.14f, -half, half, color);
    StripedBar(b, 0.22f, 0.05f, 0.06f, -half * 0.9f, half * 0.9f, color);
    return b.Build();
}

MeshPtr GatePostsMesh(float length) {
    MeshBuilder b;
    // At 0.45 of the length the posts stand just inside the ends: for a length of 2, at z -0.9 and
    // 0.9.
    const float half = length * 0.45f;
    for (float z : {-half, half}) {
        b.RoundedBox(Vec3(0, 0.5f, z), Vec3(0.1f, 0.5f, 0.1f), 0.03f, kSteel);
        b.Box(Vec3(0, 0.03f, z), Vec3(0.16f, 0.03f, 0.16f), kDark);
    }
    // The motor box on one post.
    b.RoundedBox(Vec3(0, 0.65f, -half), Vec3(0.16f, 0.2f, 0.16f), 0.04f,
                 Look{Vec3(0.95f, 0.78f, 0.15f), 0.0f, 0.6f, 0.0f});
    return b.Build();
}

MeshPtr GateBoomMesh(const Color& color, float length) {
    MeshBuilder b;
    StripedBar(b, 0.0f, 0.075f, 0.075f, -length * 0.5f, length * 0.5f, color);
    return b.Build();
}

}  // namespace velmora::content
