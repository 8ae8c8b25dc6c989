/*
 * Takes over a vertex list, numbers the mesh from a shared atomic counter and fits its bounds
 * around the positions.
 */
#include "platform/render/mesh.h"

#include <atomic>

namespace velmora {

namespace {
std::atomic<uint64_t> nextId{1};
}  // namespace

Mesh::Mesh(std::vector<MeshVertex> triangles) : vertices_(std::move(triangles)), id_(nextId++) {
    // front() needs at least one vertex.
    if (vertices_.empty())
        return;
    Vec3 lo = vertices_.front().position, hi = lo;
    for (const MeshVertex& v : vertices_) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace velmora
