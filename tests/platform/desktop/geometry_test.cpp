// Shapes of the mesh renderer and the parts of a filled image: pure geometry.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/desktop/image_geometry.h"
#include "platform/desktop/mesh_shapes.h"

namespace velmora::desktop {
namespace {

// Checks the triangle lists that BuildShape and ImageTriangles return, with no window or GL
// context. The mesh tests walk the kinds listed here, read three vertices as one triangle, and
// hold them against MeshKindBounds and the direction of each face. The image tests measure a fill
// in two ways: Area tells how much of the square is covered and Covers tells whether a given point
// is, so a fill of the right size in the wrong place still fails.
const MeshKind kAllKinds[] = {MeshKind::Box,  MeshKind::Cylinder, MeshKind::Capsule, MeshKind::Sphere,
                              MeshKind::Quad, MeshKind::Plane,    MeshKind::Cone,    MeshKind::Wedge};

TEST(MeshShapes, FitTheirBoundsAndWindOutwards) {
    for (MeshKind kind : kAllKinds) {
        SCOPED_TRACE(MeshKindName(kind));
        std::vector<ShapeVertex> m = BuildShape(kind);
        ASSERT_FALSE(m.empty());
        ASSERT_EQ(0u, m.size() % 3);
        Bounds b = MeshKindBounds(kind);
        // Starts inside out, so the first vertex replaces both corners.
        Vec3 lo(1e9f), hi(-1e9f);
        for (const ShapeVertex& v : m) {
            EXPECT_NEAR(1.0f, glm::length(v.normal), 1e-4f);
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        // The shape fills its box exactly, no more and no less.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min()[axis], lo[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(b.max()[axis], hi[axis], 1e-4f) << "axis " << axis;
        }
        for (size_t i = 0; i < m.size(); i += 3) {
            // The direction of the cross product follows the vertex order and its length is twice
            // the triangle's area, so one vector serves both the degenerate check and the winding
            // check.
            Vec3 face = glm::cross(m[i + 1].position - m[i].position, m[i + 2].position - m[i].position);
            ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << i / 3;
            // On a curved side the vertex normals differ from the face's own direction, so only
            // the sign of the dot product is compared.
            Vec3 normals = m[i].normal + m[i + 1].normal + m[i + 2].normal;
            EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3 << " winds inwards";
        }
    }
}

TEST(MeshShapes, SolidsAreClosedAndConvex) {
    // Every solid is convex: no vertex lies outside the plane of any face, and
    // the faces' areas weighted by their normals cancel out (a closed surface).
    for (MeshKind kind : kAllKinds) {
        // A flat sheet is not closed: its faces all point the same way, so their sum could not
        // cancel out.
        if (kind == MeshKind::Quad || kind == MeshKind::Plane)
            continue;
        SCOPED_TRACE(MeshKindName(kind));
        std::vector<ShapeVertex> m = BuildShape(kind);
        Vec3 sum(0);
        for (size_t i = 0; i < m.size(); i += 3) {
            Vec3 face = glm::cross(m[i + 1].position - m[i].position, m[i + 2].position - m[i].position);
            // Added before normalising, so each face counts by its area. The factor of two in the
            // cross product does not matter for a sum of zero.
            sum += face;
            Vec3 n = glm::normalize(face);
            // Testing each vertex against each face would be slow, so this takes one in seven. As
            // 7 is not a multiple of 3, the samples fall on different corners of the triangles.
            for (size_t j = 0; j < m.size(); j += 7)
                ASSERT_LT(glm::dot(m[j].position - m[i].position, n), 1e-4f);
        }
        EXPECT_NEAR(0.0f, glm::length(sum), 1e-4f);
    }
}

TEST(MeshShapes, FlatShapesFaceTheirWay) {
    EXPECT_EQ(Vec3(0, 0, -1), BuildShape(MeshKind::Quad)[0].normal);
    EXPECT_EQ(Vec3(0, 1, 0), BuildShape(MeshKind::Plane)[0].normal);
}

// Half the absolute cross product per triangle, so winding does not matter. Overlapping triangles
// count twice and show up as too much area. An empty list gives 0.
float Area(const std::vector<FillVertex>& t) {
    float a = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        Vec2 u = t[i + 1].position - t[i].position, v = t[i + 2].position - t[i].position;
        a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

// A point is covered when it lies on the same side of all three edges of some triangle. Both signs
// are accepted, so either winding works, and a point on an edge counts as covered.
bool Covers(const std::vector<FillVertex>& t, const Vec2& p) {
    auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 0; i < t.size(); i += 3) {
        float d0 = side(t[i].position, t[i + 1].position, p),
              d1 = side(t[i + 1].position, t[i + 2].position, p);
        float d2 = side(t[i + 2].position, t[i].position, p);
        if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0))
            return true;
    }
    return false;
}

TEST(ImageGeometry, FillsShowTheRightPart) {
    using M = Image::FillMethod;
    // A 100 x 100 square from (10, 20): points are given relative to its corner.
    struct Case {
        const char* what;
        M method;
        int origin;
        bool clockwise;
        float amount;
        float area;  // fraction of the square
        // A negative inside.x means there is no covered point to test, as for the empty fill.
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {"bar from the left", M::Horizontal, 0, true, 0.3f, 0.3f, {25, 50}, {35, 50}},
        {"bar from the right", M::Horizontal, 1, true, 0.3f, 0.3f, {75, 50}, {65, 50}},
        {"bar from the top", M::Vertical, 1, true, 0.25f, 0.25f, {50, 80}, {50, 70}},
        {"clock from the bottom, a quarter", M::Radial360, 0, true, 0.25f, 0.25f, {10, 10}, {90, 10}},
        {"clock from the bottom, counter-clockwise",
         M::Radial360,
         0,
         false,
         0.25f,
         0.25f,
         {90, 10},
         {10, 10}},
        {"clock from the top, an eighth", M::Radial360, 2, true, 0.125f, 0.125f, {60, 95}, {40, 95}},
        {"clock, half", M::Radial360, 0, true, 0.5f, 0.5f, {20, 80}, {80, 80}},
        {"clock, full", M::Radial360, 3, true, 1.0f, 1.0f, {99, 99}, {101, 50}},
        {"half clock on the bottom edge", M::Radial180, 0, true, 0.5f, 0.5f, {10, 60}, {90, 60}},
        {"quarter clock on the bottom-left corner", M::Radial90, 0, true, 0.5f, 0.5f, {20, 90}, {90, 20}},
        {"quarter clock, counter-clockwise", M::Radial90, 0, false, 0.5f, 0.5f, {90, 20}, {20, 90}},
        {"empty", M::Radial360, 0, true, 0.0f, 0.0f, {-1, -1}, {50, 50}},
    };
    const Rect r{10, 20, 100, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = ImageTriangles(r, Image::Type::Filled, c.method, c.origin, c.clockwise, c.amount);
        // The square holds 100 x 100 = 10000 units, so a fill of 0.3 must cover 3000, give or take
        // 1.
        EXPECT_NEAR(c.area * 10000.0f, Area(t), 1.0f);
        if (c.inside.x >= 0) {
            EXPECT_TRUE(Covers(t, r.min() + c.inside));
        }
        EXPECT_FALSE(Covers(t, r.min() + c.outside));
        for (const FillVertex& v : t) {
            // Texture coordinates are shares of the whole rect, so a partial fill crops the
            // picture instead of squeezing it. The end of the 0.3 bar from the left is at x = 40,
            // which gives u = (40 - 10) / 100 = 0.3.
            EXPECT_NEAR((v.position.x - r.x) / r.width, v.uv.x, 1e-5f);
            EXPECT_NEAR((v.position.y - r.y) / r.height, v.uv.y, 1e-5f);
        }
    }
}

TEST(ImageGeometry, UnfilledImagesShowWholeAndEmptyRectsNothing) {
    // The fill amount of 0.1 must be ignored for a simple image: the area is the full 40 x 10 =
    // 400.
    auto t =
        ImageTriangles(Rect{0, 0, 40, 10}, Image::Type::Simple, Image::FillMethod::Radial360, 0, true, 0.1f);
    EXPECT_NEAR(400.0f, Area(t), 1e-3f);
    EXPECT_TRUE(
        ImageTriangles(Rect{0, 0, 0, 10}, Image::Type::Simple, Image::FillMethod::Radial360, 0, true, 1)
            .empty());
}

}  // namespace
}  // namespace velmora::desktop
