/*
 * Builds a person as separate body, arm and leg meshes, so that the limbs can turn about their
 * joints. The body is modelled with the ground at zero, while an arm or a leg has its joint at the
 * origin and reaches down into negative y; whoever places the limbs has to lift them to shoulder
 * and hip height.
 */
#include "content/traffic/pedestrian_model.h"

#include "platform/render/mesh_builder.h"

namespace velmora::content {

namespace {

MeshBuilder::Look Plain(const Color& c, float shine = 0.3f) {
    return MeshBuilder::Look{Vec3(c.r, c.g, c.b), 0.0f, shine, 0.0f};
}

}  // namespace

MeshPtr PersonBodyMesh(const PersonLook& look) {
    MeshBuilder b;
    // Torso, a little wider at the shoulders, over the hips.
    b.TaperedBox(Vec3(0, kHipHeight - 0.04f, 0), Vec2(0.17f, 0.11f), Vec2(0.21f, 0.12f),
                 kShoulderHeight - kHipHeight + 0.1f, Vec2(0), Plain(look.clothes));
    b.Box(Vec3(0, kHipHeight - 0.02f, 0), Vec3(0.17f, 0.06f, 0.11f), Plain(look.trousers));
    b.Cylinder(Vec3(0, kShoulderHeight + 0.08f, 0), Vec3(0, 1, 0), 0.06f, 0.1f, 8, Plain(look.skin));
    b.Ball(Vec3(0, kShoulderHeight + 0.28f, 0), Vec3(0.17f, 0.19f, 0.17f), 12, 8, Plain(look.skin));
    // Hair over the top and back of the head.
    b.Ball(Vec3(0, kShoulderHeight + 0.33f, -0.03f), Vec3(0.18f, 0.15f, 0.17f), 12, 6, Plain(look.hair));
    return b.Build();
}

MeshPtr PersonArmMesh(const PersonLook& look) {
    MeshBuilder b;
    b.RoundedBox(Vec3(0, -0.22f, 0), Vec3(0.055f, 0.22f, 0.055f), 0.03f, Plain(look.clothes));
    b.Ball(Vec3(0, -0.48f, 0), Vec3(0.055f), 8, 5, Plain(look.skin));
    return b.Build();
}

MeshPtr PersonLegMesh(const PersonLook& look) {
    MeshBuilder b;
    // With a hip height of 0.72 this box runs from 0 down to -0.66 and the shoe from -0.64 to
    // -0.72, so the sole meets the ground once the leg hangs at the hip.
    b.RoundedBox(Vec3(0, -kHipHeight * 0.5f + 0.03f, 0), Vec3(0.075f, kHipHeight * 0.5f - 0.03f, 0.075f),
                 0.03f, Plain(look.trousers));
    b.Box(Vec3(0, 0.04f - kHipHeight, 0.04f), Vec3(0.07f, 0.04f, 0.11f),
          Plain(Color{0.12f, 0.11f, 0.10f, 1}));
    return b.Build();
}

}  // namespace velmora::content
