#pragma once
// The roads' looks, in the space of the road piece they belong to, which
// moves with the grid. A road arm runs from the piece along `along`, its lanes
// across towards `across` (away from the lot): asphalt, edge lines, a dashed
// line between the lanes, and a kerb and pavement on its outer side, far past
// the edge of the view. The piece also carries the pavement of the road it
// meets beyond their junction, and plain asphalt over that junction's square,
// both of which move with it.

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace velmora::content {

struct EnvironmentPalette;

// How far every road runs: past the view and into the haze.
inline constexpr float kRoadRun = 160.0f;

// The open ground around everything, in squares, reaching past the haze.
MeshPtr GroundMesh(const EnvironmentPalette& palette);

MeshPtr RoadArmMesh(const EnvironmentPalette& palette, const Vec3& along, const Vec3& across);

// The zebra crossing where people cross the road out of the lot: stripes
// along z, side by side along x from x0 to x1, in the crossing's space.
MeshPtr CrossingMesh(const EnvironmentPalette& palette, float x0, float x1);

}  // namespace velmora::content
