/*
 * Builds the unit shapes as plain triangle lists with normals and uv, centred on the origin and
 * one unit across. BuildShape picks a builder by kind; flat sides go through Face, round caps
 * through Disc and curved sides through Lathe, which turns a profile about the y axis. All of them
 * end in Triangle, which settles the winding, so a builder need only supply a correct outward
 * direction.
 */
#include "platform/desktop/mesh_shapes.h"

#include <cmath>

namespace velmora::desktop {

namespace {

// Raising either count smooths the round shapes but adds vertices. kRings is halved for each
// capsule end, so it should stay even.
constexpr int kSegments = 24;  // around a round shape
constexpr int kRings = 12;     // pole to pole on a ball

using Mesh = std::vector<ShapeVertex>;

// Adds triangle a b c, turned if needed so that it winds out along `outward`.
void Triangle(Mesh& m, ShapeVertex a, ShapeVertex b, ShapeVertex c, const Vec3& outward) {
    // The cross product points to the side from which a, b, c run counter-clockwise; if that is
    // the inner side, swapping two corners turns the triangle over.
    if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), outward) < 0)
        std::swap(b, c);
    m.push_back(a);
    m.push_back(b);
    m.push_back(c);
}

// A flat four-cornered face, corners in order around it.
void Face(Mesh& m, const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& normal) {
    // Corners are not shared between faces, since each face needs its own normal to keep its edges
    // sharp.
    ShapeVertex v0{p0, normal, {0, 0}}, v1{p1, normal, {1, 0}}, v2{p2, normal, {1, 1}},
        v3{p3, normal, {0, 1}};
    Triangle(m, v0, v1, v2, normal);
    Triangle(m, v0, v2, v3, normal);
}

void Box(Mesh& m) {
    const float h = 0.5f;
    Face(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    Face(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    Face(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    Face(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    Face(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    Face(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
}

// Point i on a ring about the y axis: 0 lies on +x, 6 of the 24 a quarter turn on at +z, and
// kSegments comes round to the start to close the ring.
Vec3 Around(int i, float radius, float y) {
    float a = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A flat round cap at height y, facing up or down.
void Disc(Mesh& m, float y, float radius, bool up) {
    Vec3 n(0, up ? 1.0f : -1.0f, 0);
    for (int i = 0; i < kSegments; ++i) {
        Vec3 a = Around(i, radius, y), b = Around(i + 1, radius, y);
        // Positions run from -0.5 to 0.5 at radius 0.5, so adding 0.5 lays the cap's uv over 0..1
        // with the centre in the middle.
        Triangle(m, {{0, y, 0}, n, {0.5f, 0.5f}}, {a, n, {a.x + 0.5f, a.z + 0.5f}},
                 {b, n, {b.x + 0.5f, b.z + 0.5f}}, n);
    }
}

// A surface of revolution about y through (radius, y) profile points, bottom to
// top; a zero radius closes the shape at that end.
void Lathe(Mesh& m, const std::vector<Vec2>& profile, const std::vector<Vec2>& normals) {
    // Each pair of neighbouring profile points makes a band of kSegments four-cornered patches, so
    // `normals` needs an entry for every profile point.
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        for (int i = 0; i < kSegments; ++i) {
            float u0 = static_cast<float>(i) / kSegments, u1 = static_cast<float>(i + 1) / kSegments;
            // v follows the row number, not the height: a ball's 13 points are 1/12 apart.
            float v0 = static_cast<float>(k) / static_cast<float>(profile.size() - 1);
            float v1 = static_cast<float>(k + 1) / static_cast<float>(profile.size() - 1);
            auto vertex = [&](size_t row, int seg, float u, float v) {
                Vec3 p = Around(seg, profile[row].x, profile[row].y);
                Vec3 dir = Around(seg, 1.0f, 0.0f);
                // The profile normal's x is turned to the segment's direction and its y stays
                // upright, which gives smooth shading around the shape.
                Vec3 n = glm::normalize(dir * normals[row].x + Vec3(0, normals[row].y, 0));
                return ShapeVertex{p, n, {u, v}};
            };
            ShapeVertex a = vertex(k, i, u0, v0), b = vertex(k, i + 1, u1, v0);
            ShapeVertex c = vertex(k + 1, i + 1, u1, v1), d = vertex(k + 1, i, u0, v1);
            Vec3 out = (a.normal + b.normal + c.normal + d.normal) * 0.25f;
            // Where a row has zero radius its two corners coincide, so the triangle with its edge
            // on that row would have no area. The first has its edge on the lower row, the second
            // on the upper.
            if (profile[k].x > 0)
                Triangle(m, a, b, c, out);
            if (profile[k + 1].x > 0)
                Triangle(m, a, c, d, out);
        }
    }
}

void Sphere(Mesh& m) {
    std::vector<Vec2> profile, normals;
    for (int r = 0; r <= kRings; ++r) {
        float a = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(r) / kRings;
        Vec2 p(std::cos(a), std::sin(a));
        // Float cosine at the poles is not exactly zero, and Lathe tests for a radius above 0 to
        // leave out the flat triangles.
        if (r == 0 || r == kRings)
            p.x = 0;
        // On a unit circle the point is also its normal; only the position is scaled to radius
        // 0.5.
        profile.push_back(p * 0.5f);
        normals.push_back(p);
    }
    Lathe(m, profile, normals);
}

void Cylinder(Mesh& m) {
    Lathe(m, {{0.5f, -0.5f}, {0.5f, 0.5f}}, {{1, 0}, {1, 0}});
    Disc(m, 0.5f, 0.5f, true);
    Disc(m, -0.5f, 0.5f, false);
}

// A tube with rounded ends; each end is a quarter of the height, squashed from
// a half ball, so that the shape keeps to the unit cube.
void Capsule(Mesh& m) {
    std::vector<Vec2> profile, normals;
    const int cap = kRings / 2;
    auto add = [&](float a, float centreY) {
        float c = std::cos(a), s = std::sin(a);
        profile.push_back({std::abs(c) < 1e-6f ? 0.0f : 0.5f * c, centreY + 0.25f * s});
        // The normal of an ellipse with half axes 0.5 (across) and 0.25 (up).
        normals.push_back(glm::normalize(Vec2(c / 0.5f, s / 0.25f)));
    };
    for (int r = 0; r <= cap; ++r)
        add(-glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(r) / cap, -0.25f);
    // Angle 0 comes in both loops, at y = -0.25 and y = 0.25 with radius 0.5; Lathe joins these
    // two points into the straight tube.
    for (int r = 0; r <= cap; ++r)
        add(glm::half_pi<float>() * static_cast<float>(r) / cap, 0.25f);
    Lathe(m, profile, normals);
}

void Cone(Mesh& m) {
    // The side runs by (-0.5, 1) from rim to tip, and (1, 0.5) is at right angles to it: -0.5 +
    // 0.5 = 0.
    Vec2 n = glm::normalize(Vec2(1.0f, 0.5f));
    Lathe(m, {{0.5f, -0.5f}, {0.0f, 0.5f}}, {n, n});
    Disc(m, -0.5f, 0.5f, false);
}

void Wedge(Mesh& m) {
    const float h = 0.5f;
    Face(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    Face(m, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1});
    // The slope falls from the top edge at -z to the bottom edge at +z, so its normal leans
    // equally up and forward.
    Face(m, {-h, h, -h}, {h, h, -h}, {h, -h, h}, {-h, -h, h}, glm::normalize(Vec3(0, 1, 1)));
    for (float x : {-h, h}) {
        Vec3 n(x > 0 ? 1.0f : -1.0f, 0, 0);
        Triangle(m, {{x, -h, -h}, n, {0, 0}}, {{x, h, -h}, n, {0, 1}}, {{x, -h, h}, n, {1, 0}}, n);
    }
}

}  // namespace

// The list has three vertices per triangle and no indices; a value outside the listed kinds gives
// an empty one.
std::vector<ShapeVertex> BuildShape(MeshKind kind) {
    Mesh m;
    switch (kind) {
        case MeshKind::Box:
            Box(m);
            break;
        case MeshKind::Sphere:
            Sphere(m);
            break;
        case MeshKind::Cylinder:
            Cylinder(m);
            break;
        case MeshKind::Capsule:
            Capsule(m);
            break;
        case MeshKind::Cone:
            Cone(m);
            break;
        case MeshKind::Wedge:
            Wedge(m);
            break;
        case MeshKind::Quad:
            // The quad faces -z. Its corners are listed counter-clockwise as seen from +z, so
            // Triangle turns both halves over.
            Face(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
            break;
        case MeshKind::Plane:
            Face(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0});
            break;
    }
    return m;
}

}  // namespace velmora::desktop
