#pragma once
// A triangle mesh made in code, for shapes the unit shapes of MeshKind do not
// cover. Each vertex carries its own colour; its `paint` weight (0..1) takes
// the renderer's colour instead, so that one mesh serves every tint. `shine`
// scales the highlight and `glow` lights a vertex on its own (lamps).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/bounds.h"

namespace velmora {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec3 color{1};
    float paint = 0;
    float shine = 0;
    float glow = 0;
};

class Mesh {
  public:
    // A triangle list, each winding out along its vertices' normals.
    explicit Mesh(std::vector<MeshVertex> triangles);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const Bounds& bounds() const { return bounds_; }
    // Unique for the life of the process: a drawing backend's cache key.
    uint64_t id() const { return id_; }

  private:
    std::vector<MeshVertex> vertices_;
    Bounds bounds_;
    uint64_t id_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace velmora
