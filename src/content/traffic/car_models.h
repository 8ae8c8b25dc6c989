#pragma once
// The low-poly body of every car kind, made from a few numbers: the kind's
// footprint and its body shape. A body is one mesh in the car's body space
// (its x runs along the car, the front at -x; y up, the ground at
// -kBodyHeightAboveGround): painted body, glass cabin, four wheels, white
// headlights and a sloped windscreen at the front, red lights at the back.

#include <string>
#include <vector>

#include "level/cell.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace velmora::content {

// Where the car's body part stands above the ground.
inline constexpr float kBodyHeightAboveGround = 0.35f;

// The shared mesh of a kind ("car", "van", "bus3x5"; any other kind gets the
// car's shape stretched to its footprint). `taxi` adds a roof sign.
MeshPtr CarBodyMesh(const std::string& kind, Vec2i size, bool taxi);

// The headlights' middles in the body's space, for the screenshot probe's
// markers.
std::vector<Vec3> CarHeadlights(const std::string& kind, Vec2i size);

}  // namespace velmora::content
