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
            best = PickHit{mesh, *t, ray.origin + ray.direction * *t};
    }
    return best;
}

}  // namespace velmora::desktop
