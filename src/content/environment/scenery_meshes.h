#pragma once
// The scenery around the lot: trees with trunks and layered crowns (or snowy
// firs, or cacti and palms), a few simple buildings with windows, bushes and
// lamp posts. Each scenery block fills one corner of ground between two roads,
// in a few meshes of a square of ground each.
//
// A block's ground is the quarter of its own plane where sx * (x - x0) and
// sz * (z - z0) are both positive: beyond the two road edges x = x0 and
// z = z0. Nothing stands on a pavement, and nothing is taller than its
// distance from the nearest road edge allows (kSightSlope): seen from the game
// camera, whose view falls at least 35 degrees, no scenery hides a road, a
// car on it, or the lot.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace velmora::content {

struct EnvironmentPalette;

// How much height a thing may have per unit of distance from a road edge.
inline constexpr float kSightSlope = 0.68f;
// The tallest thing of the scenery (the shadow map must reach above it).
inline constexpr float kTallestScenery = 6.5f;

struct SceneryGround {
    float sx, x0, sz, z0;
    // Extra distance kept from the x = x0 road edge (people walk there).
    float keepX = 0;
    // Lamp posts along the z = z0 edge.
    bool lamps = false;
    int seed = 0;
};

struct SceneryPiece {
    Vec3 position;  // foot, in the block's space
    float radius;   // of its footprint
    float height;
    // A post too thin to hide a car: it keeps off the roads, not back from them.
    bool slim = false;
};

// Where the pieces of a block stand, with their sizes: the plan the mesh is
// made from, and what a test holds against the roads.
std::vector<SceneryPiece> PlanScenery(const SceneryGround& ground);

std::vector<MeshPtr> SceneryMeshes(const EnvironmentPalette& palette, const SceneryGround& ground);

}  // namespace velmora::content
