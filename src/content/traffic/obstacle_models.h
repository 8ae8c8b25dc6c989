#pragma once
// Low-poly meshes of the obstacles, in the obstacle's own space (ground at
// y = 0, length along z): a traffic cone with a white band, a striped barrier
// on two feet, and a gate's posts and its striped boom.

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace velmora::content {

MeshPtr ConeMesh(const Color& color);
MeshPtr BarrierMesh(const Color& color, float length);
MeshPtr GatePostsMesh(float length);
// The boom about its own middle, `length` long along z.
MeshPtr GateBoomMesh(const Color& color, float length);

}  // namespace velmora::content
