#pragma once
// A renderer that draws one of a few simple shapes with a base colour. Every
// shape is centred on the object's origin and fits the unit cube, so the
// object's scale gives its size:
//   Box, Sphere       the unit cube and the ball inside it;
//   Cylinder, Capsule, Cone   upright along y, diameter 1, height 1 (cone tip up);
//   Wedge             a ramp: full height at -z, falling to nothing at +z;
//   Quad              a 1 x 1 square in the xy plane, facing -z;
//   Plane             a 1 x 1 square in the xz plane, facing +y.

#include "platform/render/renderer.h"

namespace velmora {

enum class MeshKind { Box, Cylinder, Capsule, Sphere, Quad, Plane, Cone, Wedge };

const char* MeshKindName(MeshKind kind);
// The local box of a shape, as above.
Bounds MeshKindBounds(MeshKind kind);

class MeshRenderer : public Renderer {
  public:
    explicit MeshRenderer(MeshKind kind = MeshKind::Box, Color color = Color{});

    MeshKind mesh() const { return mesh_; }
    // Also resets localBounds to the shape's box.
    void SetMesh(MeshKind kind);

    Color color;

  private:
    MeshKind mesh_;
};

}  // namespace velmora
