#pragma once
// Builds a Mesh out of simple solids (boxes with bevelled edges, tapered
// boxes, cylinders, cones, balls, flat quads), each placed by the builder's
// current placement matrix. Flat faces are shaded flat, round sides smooth.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace velmora {

class MeshBuilder {
  public:
    // How a solid's vertices look (see MeshVertex).
    struct Look {
        Vec3 color{1};
        float paint = 0;
        float shine = 0;
        float glow = 0;
    };

    // Shapes added from now on are moved by `placement` (identity at first).
    void SetPlacement(const Mat4& placement);
    const Mat4& placement() const { return placement_; }

    // A flat four-cornered face, corners in order around it, facing `outward`.
    void Quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& outward,
              const Look& look);
    void Box(const Vec3& center, const Vec3& half, const Look& look);
    // A box whose twelve edges are cut off `bevel` deep: a low-poly rounded box.
    void RoundedBox(const Vec3& center, const Vec3& half, float bevel, const Look& look);
    // A box standing on `bottomCenter`, `height` tall, whose footprint of half
    // size `bottomHalf` (x, z) narrows to `topHalf` at the top, the top moved
    // by `topShift` (x, z): cabins with sloped glass, roofs, hulls.
    void TaperedBox(const Vec3& bottomCenter, const Vec2& bottomHalf, const Vec2& topHalf, float height,
                    const Vec2& topShift, const Look& look);
    // Which ends of a cylinder get a flat cap: an end nobody sees costs
    // nothing to leave open.
    enum class Caps { None, Far, Both };
    // A cylinder about `axis` (unit), `length` long; the far end is the one
    // `axis` points to.
    void Cylinder(const Vec3& center, const Vec3& axis, float radius, float length, int segments,
                  const Look& look, Caps caps = Caps::Both);
    // A cone standing on `baseCenter` with its tip `height` above; its base
    // is left open unless `base`.
    void Cone(const Vec3& baseCenter, float radius, float height, int segments, const Look& look,
              bool base = true);
    // A ball stretched to `radii`.
    void Ball(const Vec3& center, const Vec3& radii, int segments, int rings, const Look& look);

    // Everything of `other`, placed by this builder's placement.
    void Append(const MeshBuilder& other);

    bool empty() const { return vertices_.empty(); }
    MeshPtr Build() const;

  private:
    // One triangle, turned if needed to wind out along `outward`; flat unless
    // normals are given.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, const Vec3& outward, const Look& look);
    void SmoothTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    MeshVertex Vertex(const Vec3& position, const Vec3& normal, const Look& look) const;

    Mat4 placement_{1.0f};
    std::vector<MeshVertex> vertices_;
};

}  // namespace velmora
