#pragma once
// A renderer that draws one of a few simple shapes with a base colour. Every
// shape is centred on the object's origin and fits the unit cube, so the
// object's scale gives its size:
//   Box, Sphere       the unit cube and the ball inside it;
//   Cylinder, Capsule, Cone   upright along y, diameter 1, height 1 (cone tip up);
//   Wedge             a ramp: full height at -z, falling to nothing at +z;
//   Quad              a 1 x 1 square in the xy plane, facing -z;
//   Plane             a 1 x 1 square in the xz plane, facing +y.
// Or it draws a Mesh made in code, as it stands in the object's space.

#include "platform/render/mesh.h"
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
    // Also resets localBounds to the shape's box (and drops a custom mesh).
    void SetMesh(MeshKind kind);
    // Draws `mesh` instead of a unit shape; localBounds becomes its box.
    void SetMesh(MeshPtr mesh);
    // The mesh made in code, or null for a unit shape.
    const MeshPtr& customMesh() const { return custom_; }

    // Whether the shape casts a shadow: flat ground pieces need not.
    bool castShadows = true;
    // Stays where it was put (scenery, kerbs): its shadow is kept from frame
    // to frame and drawn again only when such a piece or the sun's view changes.
    bool isStatic = false;

    Color color;

  private:
    MeshKind mesh_;
    MeshPtr custom_;
};

}  // namespace velmora
