#include "platform/desktop/scene_pick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace velmora::desktop {

namespace {

// Where a ray (origin o, direction d, both in the shape's local space) first
// enters the box of half size `h` about the origin, as a ray parameter.
std::optional<float> EnterBox(const Vec3& o, const Vec3& d, const Vec3& h) {
    float near = -1e30f, far = 1e30f;
    for (int i = 0; i < 3; ++i) {
        // A flat shape gets a sliver of thickness, so that a ray can meet it.
        float half = std::max(h[i], 1e-4f);
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half)
                return std::nullopt;
            continue;
        }
        float t0 = (-half - o[i]) / d[i], t1 = (half - o[i]) / d[i];
        if (t0 > t1)
            std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far)
            return std::nullopt;
    }
    if (far < 0)
        return std::nullopt;
    return std::max(near, 0.0f);
}

// The nearest triangle of `mesh` that a local ray (o, d) meets, as a ray
// parameter and the triangle's first vertex.
std::optional<std::pair<float, const MeshVertex*>> EnterMesh(const Mesh& mesh, const Vec3& o, const Vec3& d) {
    std::optional<std::pair<float, const MeshVertex*>> best;
    const auto& v = mesh.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec3 e1 = v[i + 1].position - v[i].position, e2 = v[i + 2].position - v[i].position;
        const Vec3 p = glm::cross(d, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12f)
            continue;
        const Vec3 s = o - v[i].position;
        const float u = glm::dot(s, p) / det;
        if (u < 0 || u > 1)
            continue;
        const Vec3 q = glm::cross(s, e1);
        const float w = glm::dot(d, q) / det;
        if (w < 0 || u + w > 1)
            continue;
        const float t = glm::dot(e2, q) / det;
        if (t >= 0 && (!best || t < best->first))
            best = std::make_pair(t, &v[i]);
    }
    return best;
}

}  // namespace

Color BaseColor(const MeshRenderer& renderer) {
    Color c = renderer.color;
    if (const Material* m = renderer.sharedMaterial())
        c = Color{c.r * m->color.r, c.g * m->color.g, c.b * m->color.b, c.a * m->color.a};
    return c;
}

std::optional<PickHit> PickMesh(const Camera& camera, const Vec2& screen) {
    const Ray ray = camera.ScreenPointToRay(Vec3(screen, 0));
    std::optional<PickHit> best;
    for (Renderer* r : Renderer::All()) {
        auto* mesh = dynamic_cast<MeshRenderer*>(r);
        if (!mesh || !mesh->isActiveAndEnabled() || BaseColor(*mesh).a < 0.999f)
            continue;
        if (!(camera.cullingMask & (1u << static_cast<unsigned>(mesh->gameObject().layer()))))
            continue;
        Mat4 model = ShapeMatrix(*mesh);
        if (const MeshPtr& custom = mesh->customMesh()) {
            if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f)
                continue;
            const Mat4 inverse = glm::inverse(model);
            const Vec3 o = Vec3(inverse * Vec4(ray.origin, 1.0f));
            const Vec3 d = Vec3(inverse * Vec4(ray.direction, 0.0f));
            auto hit = EnterMesh(*custom, o, d);
            if (!hit)
                continue;
            // The local parameter is the world one: d is the world direction taken back.
            if (best && hit->first >= best->distance)
                continue;
            const MeshVertex& v = *hit->second;
            const Color paint = BaseColor(*mesh);
            const Vec3 c = glm::mix(v.color, Vec3(paint.r, paint.g, paint.b), v.paint);
            best =
                PickHit{mesh, hit->first, ray.origin + ray.direction * hit->first, Color{c.r, c.g, c.b, 1}};
            continue;
        }
        // The shape's unit box, with any flat axis given a unit stand-in so the matrix inverts.
        glm::mat3 axes(model);
        for (int i = 0; i < 3; ++i)
            if (glm::length(axes[i]) < 1e-6f)
                model[i] = Vec4(glm::normalize(glm::cross(axes[(i + 1) % 3], axes[(i + 2) % 3])), 0.0f);
        if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f)
            continue;
        Mat4 inverse = glm::inverse(model);
        Vec3 o = Vec3(inverse * Vec4(ray.origin, 1.0f));
        Vec3 d = Vec3(inverse * Vec4(ray.direction, 0.0f));
        std::optional<float> t = EnterBox(o, d, MeshKindBounds(mesh->mesh()).extents);
        if (t && (!best || *t < best->distance))
            best = PickHit{mesh, *t, ray.origin + ray.direction * *t, BaseColor(*mesh)};
    }
    return best;
}

}  // namespace velmora::desktop
