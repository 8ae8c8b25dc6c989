#pragma once
// A little person of low-poly parts: a body with a head (clothes, skin and
// hair), and two arms and two legs that hang from the shoulders and hips, so
// that they can swing as the person walks. Ground at y = 0, facing +z.

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace velmora::content {

struct PersonLook {
    Color clothes;
    Color skin;
    Color hair;
    Color trousers;
};

// Heights of the joints the limbs hang from.
inline constexpr float kHipHeight = 0.72f;
inline constexpr float kShoulderHeight = 1.26f;
inline constexpr float kShoulderWidth = 0.24f;
inline constexpr float kHipWidth = 0.1f;

MeshPtr PersonBodyMesh(const PersonLook& look);
// Hanging down from the joint at the origin.
MeshPtr PersonArmMesh(const PersonLook& look);
MeshPtr PersonLegMesh(const PersonLook& look);

}  // namespace velmora::content
