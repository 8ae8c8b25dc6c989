/*
 * Turns solids into one growing list of triangles. Flat faces go through Quad and Triangle, which
 * work out the normal and fix the winding from a rough outward direction; round sides make their
 * own normals and go straight to SmoothTriangle. Shapes are computed in unplaced coordinates and
 * Vertex applies the placement as each vertex is made, so a later SetPlacement leaves earlier
 * shapes where they are. Build copies the list, so the builder can go on growing afterwards.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

namespace velmora {

void MeshBuilder::SetPlacement(const Mat4& placement) {
    placement_ = placement;
}

MeshVertex MeshBuilder::Vertex(const Vec3& position, const Vec3& normal, const Look& look) const {
    // The inverse transpose keeps normals perpendicular to their faces when the placement scales
    // unevenly, so the placement must be invertible: no axis may be scaled to zero.
    const glm::mat3 normals = glm::inverseTranspose(glm::mat3(placement_));
    MeshVertex v;
    v.position = Vec3(placement_ * Vec4(position, 1.0f));
    v.normal = glm::normalize(normals * normal);
    v.color = look.color;
    v.paint = look.paint;
    v.shine = look.shine;
    v.glow = look.glow;
    return v;
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Vec3& outward, const Look& look) {
    Vec3 n = glm::cross(b - a, c - a);
    // The cross product is twice the triangle's area long, so this drops collapsed triangles
    // before normalize would divide by nearly zero.
    if (glm::length(n) < 1e-12f)
        return;  // a corner cut to nothing
    // Only the sign counts, so `outward` may have any length and need only be on the right side of
    // the face. Swapping two corners reverses the winding, and the normal is turned to match.
    if (glm::dot(n, outward) < 0) {
        std::swap(b, c);
        n = -n;
    }
    n = glm::normalize(n);
    SmoothTriangle(Vertex(a, n, look), Vertex(b, n, look), Vertex(c, n, look));
}

void MeshBuilder::SmoothTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void MeshBuilder::Quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& outward,
                       const Look& look) {
    // The split runs along p0-p2, so the corners must go round the face and not zigzag. Each half
    // finds its own normal, and a half with two equal corners simply drops out.
    Triangle(p0, p1, p2, outward, look);
    Triangle(p0, p2, p3, outward, look);
}

void MeshBuilder::Box(const Vec3& center, const Vec3& half, const Look& look) {
    // A bevel of zero makes RoundedBox stop after the six faces.
    RoundedBox(center, half, 0.0f, look);
}

void MeshBuilder::RoundedBox(const Vec3& center, const Vec3& half, float bevel, const Look& look) {
    // Capped so that a large bevel cannot push a face past the centre: half (1, 0.2, 1) with bevel
    // 0.5 gives b = 0.2. Faces that shrink to nothing at that limit are dropped in Triangle.
    const float b = std::min({bevel, half.x, half.y, half.z});
    // A corner (signs s) pulled in along every axis but `keep`.
    auto at = [&](const Vec3& s, int keep) {
        // With half (1, 1, 1) and b = 0.1, the signs (1, 1, 1) with `keep` 0 give (1, 0.9, 0.9), a
        // corner of the shrunken +x face.
        Vec3 p = s * half;
        for (int i = 0; i < 3; ++i)
            if (i != keep)
                p[i] -= s[i] * b;
        return center + p;
    };
    // The midpoint of two opposite corners, seen from the box's centre, points out of the box.
    auto out = [&](const Vec3& a, const Vec3& c) { return (a + c) * 0.5f - center; };
    for (int axis = 0; axis < 3; ++axis) {
        // The axes follow each other in a cycle: axis 1 gives u = 2 and v = 0. Since bevels are
        // made only between an axis and its u, each pair of axes comes up once, which gives 3 x 2
        // x 2 = 12 edges and none twice.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            // The face across `axis`.
            std::array<Vec3, 4> p;
            const float su[] = {-1, 1, 1, -1}, sv[] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                Vec3 sign(0);
                sign[axis] = s;
                sign[u] = su[k];
                sign[v] = sv[k];
                p[static_cast<size_t>(k)] = at(sign, axis);
            }
            Quad(p[0], p[1], p[2], p[3], out(p[0], p[2]), look);
            if (b <= 0)
                continue;
            // The bevel along the edge between this face and the +-u face, running along v.
            for (float t : {-1.0f, 1.0f}) {
                Vec3 lo(0), hi(0);
                lo[axis] = hi[axis] = s;
                lo[u] = hi[u] = t;
                lo[v] = -1;
                hi[v] = 1;
                // a0 and a1 are corners of this face, b0 and b1 of the neighbouring u face, so the
                // strip exactly fills the gap between them.
                Vec3 a0 = at(lo, axis), a1 = at(hi, axis), b1 = at(hi, u), b0 = at(lo, u);
                Quad(a0, a1, b1, b0, out(a0, b1), look);
            }
        }
    }
    if (b <= 0)
        return;
    // Where three bevels meet, a triangular hole is left at each of the eight corners; its points
    // are the nearest corners of the three faces there.
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) {
                Vec3 s(x, y, z);
                Vec3 a = at(s, 0), c = at(s, 1), d = at(s, 2);
                Triangle(a, c, d, (a + c + d) / 3.0f - center, look);
            }
}

void MeshBuilder::TaperedBox(const Vec3& bottomCenter, const Vec2& bottomHalf, const Vec2& topHalf,
                             float height, const Vec2& topShift, const Look& look) {
    const Vec3 top = bottomCenter + Vec3(topShift.x, height, topShift.y);
    const float sx[] = {-1, 1, 1, -1}, sz[] = {-1, -1, 1, 1};
    std::array<Vec3, 4> lo, hi;
    for (size_t k = 0; k < 4; ++k) {
        lo[k] = bottomCenter + Vec3(sx[k] * bottomHalf.x, 0, sz[k] * bottomHalf.y);
        hi[k] = top + Vec3(sx[k] * topHalf.x, 0, sz[k] * topHalf.y);
    }
    // The side directions are measured from halfway between the two centres, so topShift cancels
    // out. With half sizes (1, 1) below and (0.5, 0.5) above, side 0 gets (-0.25, 0, -0.75), which
    // faces -z however far the top is moved.
    const Vec3 middle = (bottomCenter + top) * 0.5f;
    Quad(lo[0], lo[1], lo[2], lo[3], Vec3(0, -1, 0), look);
    Quad(hi[0], hi[1], hi[2], hi[3], Vec3(0, 1, 0), look);
    for (size_t k = 0; k < 4; ++k) {
        const size_t n = (k + 1) % 4;
        Quad(lo[k], lo[n], hi[n], hi[k], (lo[k] + hi[n]) * 0.5f - middle, look);
    }
}

void MeshBuilder::Cylinder(const Vec3& center, const Vec3& axis, float radius, float length, int segments,
                           const Look& look, Caps caps) {
    const Vec3 a = glm::normalize(axis);
    // The helper must not run along the axis, or the cross product below would vanish. The y axis
    // serves until the cylinder's axis comes within about 26 degrees of it; then x takes over.
    const Vec3 side = std::abs(a.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(a, side)), v = glm::cross(a, u);
    const Vec3 e0 = center - a * (length * 0.5f), e1 = center + a * (length * 0.5f);
    auto dir = [&](int i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return u * std::cos(t) + v * std::sin(t);
    };
    for (int i = 0; i < segments; ++i) {
        // Each vertex's normal is its own radial direction, and the next strip starts with the
        // direction this one ends on, so the shading runs smoothly across the strips.
        const Vec3 d0 = dir(i), d1 = dir(i + 1);
        MeshVertex p00 = Vertex(e0 + d0 * radius, d0, look), p01 = Vertex(e1 + d0 * radius, d0, look);
        MeshVertex p10 = Vertex(e0 + d1 * radius, d1, look), p11 = Vertex(e1 + d1 * radius, d1, look);
        // Wound out: (p10 - p00) x (p01 - p00) points along d.
        if (glm::dot(glm::cross(p10.position - p00.position, p11.position - p00.position),
                     p00.normal + p10.normal) >= 0) {
            // One test settles both halves, because the four corners of a strip lie in one plane.
            SmoothTriangle(p00, p10, p11);
            SmoothTriangle(p00, p11, p01);
        } else {
            SmoothTriangle(p00, p11, p10);
            SmoothTriangle(p00, p01, p11);
        }
        // Caps get their own rim vertices with the axis as normal, apart from those of the side,
        // which keeps the rim a sharp edge.
        if (caps != Caps::None)
            Triangle(e1, e1 + d0 * radius, e1 + d1 * radius, a, look);
        if (caps == Caps::Both)
            Triangle(e0, e0 + d0 * radius, e0 + d1 * radius, -a, look);
    }
}

void MeshBuilder::Cone(const Vec3& baseCenter, float radius, float height, int segments, const Look& look,
                       bool base) {
    const Vec3 tip = baseCenter + Vec3(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        const float t0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const float t1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vec3 p0 = baseCenter + Vec3(std::cos(t0), 0, std::sin(t0)) * radius;
        const Vec3 p1 = baseCenter + Vec3(std::cos(t1), 0, std::sin(t1)) * radius;
        // Each side is a flat facet; a level direction away from the axis is enough to tell its
        // outer side.
        Triangle(p0, p1, tip, (p0 + p1) * 0.5f - baseCenter, look);
        if (base)
            Triangle(baseCenter, p0, p1, Vec3(0, -1, 0), look);
    }
}

void MeshBuilder::Ball(const Vec3& center, const Vec3& radii, int segments, int rings, const Look& look) {
    auto point = [&](int ring, int seg, Vec3& normal) {
        // Rings climb from the bottom pole at 0 to the top pole at `rings`: with 4 rings, ring 1
        // lies at -45 degrees and ring 2 on the equator.
        const float lat =
            -glm::pi<float>() / 2 + glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        const float lon = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
        const Vec3 unit(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
        // Dividing by the radii gives the true normal of the stretched surface, which leans
        // towards the shorter axes: with radii (2, 1, 1), the unit point (0.71, 0.71, 0) gives
        // about (0.45, 0.89, 0). No radius may be zero.
        normal = glm::normalize(unit / radii);
        return center + unit * radii;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            Vec3 n00, n01, n10, n11;
            const Vec3 p00 = point(r, s, n00), p01 = point(r, s + 1, n01);
            const Vec3 p10 = point(r + 1, s, n10), p11 = point(r + 1, s + 1, n11);
            MeshVertex a = Vertex(p00, n00, look), b = Vertex(p01, n01, look);
            MeshVertex c = Vertex(p11, n11, look), d = Vertex(p10, n10, look);
            const Vec3 out = (p00 + p11) * 0.5f - center;
            auto add = [&](const MeshVertex& x, const MeshVertex& y, const MeshVertex& z) {
                if (glm::length(glm::cross(y.position - x.position, z.position - x.position)) < 1e-12f)
                    return;  // at a pole
                // The vertices are already placed, so the outward direction has to be placed as
                // well; w = 0 keeps the translation out of it.
                if (glm::dot(glm::cross(y.position - x.position, z.position - x.position),
                             Vec3(placement_ * Vec4(out, 0.0f))) < 0)
                    SmoothTriangle(x, z, y);
                else
                    SmoothTriangle(x, y, z);
            };
            add(a, b, c);
            add(a, c, d);
        }
}

void MeshBuilder::Append(const MeshBuilder& other) {
    const glm::mat3 normals = glm::inverseTranspose(glm::mat3(placement_));
    // These vertices already carry the other builder's placement, and this one's goes on top. Each
    // is changed as a copy, so one part can be appended several times under different placements.
    for (MeshVertex v : other.vertices_) {
        v.position = Vec3(placement_ * Vec4(v.position, 1.0f));
        v.normal = glm::normalize(normals * v.normal);
        vertices_.push_back(v);
    }
}

MeshPtr MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(vertices_);
}

}  // namespace velmora
