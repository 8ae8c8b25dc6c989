#include "platform/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/desktop/shaders.h"
#include "platform/render/camera.h"
#include "platform/render/material_properties.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace velmora::desktop {

namespace {

const int kAlbedo = Shader::PropertyToID("_Albedo");
const int kGrayscale = Shader::PropertyToID("_GrayscaleIntensity");
const int kTiling = Shader::PropertyToID("_Tiling");
const int kBlend = Shader::PropertyToID("_BlendCoef");

// A small map is enough for soft shadows of pieces a cell or more across, and
// cheap to draw on a software renderer.
constexpr int kShadowMapSize = 1024;
// The tallest thing that casts onto the ground in view (buildings, trees).
constexpr float kCasterHeight = 7.0f;
// A ground-facing top in full sun comes out at about its own colour.
const Vec3 kSunColor(0.64f, 0.61f, 0.56f);
const Vec3 kSkyAmbient(0.47f, 0.50f, 0.56f);
const Vec3 kGroundAmbient(0.30f, 0.29f, 0.28f);

// A fixed pseudo-random number in [0, 1) for a seed and a salt.
float Hash01(uint32_t seed, uint32_t salt) {
    uint32_t h = seed * 0x9E3779B1u ^ (salt + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// The normals' matrix of a model matrix. A shape flattened along one axis (a
// quad with no depth) still has normals: that axis is stood in for by the
// cross product of the other two. Null when two or more axes are gone.
std::optional<glm::mat3> NormalMatrix(const Mat4& model) {
    glm::mat3 m(model);
    int flat = -1, flatCount = 0;
    for (int i = 0; i < 3; ++i) {
        if (glm::length(m[i]) < 1e-6f) {
            flat = i;
            ++flatCount;
        }
    }
    if (flatCount > 1)
        return std::nullopt;
    if (flatCount == 1)
        m[flat] = glm::normalize(glm::cross(m[(flat + 1) % 3], m[(flat + 2) % 3]));
    return glm::inverseTranspose(m);
}

// FNV-1a over raw bytes: a key that changes whenever what it covers changes.
uint64_t Mix(uint64_t key, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        key = (key ^ bytes[i]) * 0x100000001B3ull;
    return key;
}

const std::string& PatternedFragment() {
    static const std::string source = "#define PARKING_PATTERN\n" + std::string(shaders::kSceneFragment);
    return source;
}

}  // namespace

Mat4 ShapeMatrix(const MeshRenderer& renderer) {
    if (renderer.customMesh())
        return renderer.transform().localToWorldMatrix();
    // The unit shape is stretched to fill the renderer's local bounds; an axis
    // the shape has no extent along (a quad's depth) keeps its unit scale.
    const Bounds unit = MeshKindBounds(renderer.mesh());
    const Bounds& fill = renderer.localBounds;
    Vec3 factor(1);
    for (int i = 0; i < 3; ++i)
        if (unit.extents[i] > 0)
            factor[i] = fill.extents[i] / unit.extents[i];
    Mat4 shape =
        glm::translate(Mat4(1.0f), fill.center - unit.center * factor) * glm::scale(Mat4(1.0f), factor);
    return renderer.transform().localToWorldMatrix() * shape;
}

struct SceneRenderer::Item {
    const MeshRenderer* renderer;
    Mat4 model;
    glm::mat3 normalMatrix;
    Vec4 color;
    Vec4 albedo;
    float grayscale;
    bool pattern;
    Vec4 tiling;
    float blend;
    float depth;  // along the camera's view, for sorting see-through items
    float size;   // of the world bounds, for sorting opaque items
    bool inView;  // else it only casts a shadow into the view
};

Vec3 SceneRenderer::LightDirection() {
    return glm::normalize(Vec3(-0.45f, 1.0f, -0.5f));
}

SceneRenderer::SceneRenderer(GlslDialect dialect)
    : program_(dialect, shaders::kSceneVertex, shaders::kSceneFragment),
      patterned_(dialect, shaders::kSceneVertex, PatternedFragment()),
      depth_(dialect, shaders::kShadowVertex, shaders::kShadowFragment),
      sprites_(dialect, shaders::kSpriteVertex, shaders::kSpriteFragment),
      shadow_(kShadowMapSize) {}

void SceneRenderer::DrawItem(GlProgram& program, const Item& item) {
    program.Set("uModel", item.model);
    program.Set("uNormalMatrix", item.normalMatrix);
    program.Set("uColor", item.color);
    program.Set("uAlbedo", item.albedo);
    program.Set("uGrayscale", item.grayscale);
    if (item.pattern) {
        program.Set("uTiling", item.tiling);
        program.Set("uBlend", item.blend);
    }
    meshes_.Draw(*item.renderer);
}

void SceneRenderer::DrawCasters(const std::vector<const Item*>& casters, bool still) {
    still ? shadow_.BeginStill() : shadow_.Begin();
    depth_.Use();
    depth_.Set("uLightViewProjection", shadow_.lightViewProjection());
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const Item* item : casters) {
        depth_.Set("uModel", item->model);
        meshes_.Draw(*item->renderer);
    }
    shadow_.End();
}

void SceneRenderer::DrawShadows(const std::vector<const Item*>& casters) {
    // The still pieces' layer is drawn again only when they or the sun's
    // view changed: while the camera holds still, only what moves is drawn.
    stillCasters_.clear();
    movingCasters_.clear();
    uint64_t key = Mix(0xCBF29CE484222325ull, &shadow_.lightViewProjection(), sizeof(Mat4));
    for (const Item* item : casters) {
        if (!item->renderer->isStatic) {
            movingCasters_.push_back(item);
            continue;
        }
        stillCasters_.push_back(item);
        const MeshPtr& mesh = item->renderer->customMesh();
        const uint64_t shape =
            mesh ? mesh->id() : static_cast<uint64_t>(item->renderer->mesh()) | (1ull << 63);
        key = Mix(key, &shape, sizeof(shape));
        key = Mix(key, &item->model, sizeof(Mat4));
    }
    if (stillDraws_ == 0 || key != stillKey_) {
        DrawCasters(stillCasters_, true);
        stillKey_ = key;
        ++stillDraws_;
    }
    DrawCasters(movingCasters_, false);
}

void SceneRenderer::DrawMeshes(const Camera& camera, const Vec2& clipOffset) {
    const Mat4 view = camera.worldToCameraMatrix();
    const Mat4 viewProjection = camera.projectionMatrix() * view;
    const Frustum frustum(viewProjection);
    const Vec3 toLight = LightDirection();
    shadow_.Fit(camera, toLight, kCasterHeight);
    const Frustum sunView(shadow_.lightViewProjection());
    std::vector<Item> opaque, clear;
    for (Renderer* r : Renderer::All()) {
        auto* mesh = dynamic_cast<MeshRenderer*>(r);
        if (!mesh || !mesh->isActiveAndEnabled())
            continue;
        if (!(camera.cullingMask & (1u << static_cast<unsigned>(mesh->gameObject().layer()))))
            continue;
        const Bounds bounds = mesh->bounds();
        const bool inView = frustum.Intersects(bounds);
        if (!inView && !(mesh->castShadows && sunView.Intersects(bounds)))
            continue;
        Mat4 model = ShapeMatrix(*mesh);
        // A shape scaled to nothing (popping in or out) shows nothing.
        std::optional<glm::mat3> normalMatrix = NormalMatrix(model);
        if (!normalMatrix)
            continue;
        Color c = mesh->color;
        if (const Material* m = mesh->sharedMaterial())
            c = Color{c.r * m->color.r, c.g * m->color.g, c.b * m->color.b, c.a * m->color.a};
        if (c.a <= 0.002f)
            continue;
        std::optional<Vec4> tiling = mesh->ResolveVector(kTiling);
        std::optional<float> blend = mesh->ResolveFloat(kBlend);
        Item item{mesh,
                  model,
                  *normalMatrix,
                  Vec4(c.r, c.g, c.b, c.a),
                  mesh->ResolveVector(kAlbedo).value_or(Vec4(0)),
                  mesh->ResolveFloat(kGrayscale).value_or(0.0f),
                  tiling.has_value() || blend.has_value(),
                  tiling.value_or(Vec4(1, 1, 0, 0)),
                  blend.value_or(0.0f),
                  (view * Vec4(bounds.center, 1.0f)).z,
                  glm::length(bounds.extents),
                  inView};
        (c.a < 0.999f ? clear : opaque).push_back(item);
    }

    // Small before large: the pieces on the board, then the ground they stand
    // on, so that the ground's hidden pixels fail the depth test unshaded.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.size < b.size; });
    std::vector<const Item*> casters;
    for (const Item& item : opaque)
        if (item.renderer->castShadows)
            casters.push_back(&item);
    casters_ = static_cast<int>(casters.size());
    DrawShadows(casters);

    // Haze far off, into the background colour, scaled to how far the camera
    // stands from what it looks at.
    const Color bg = camera.backgroundColor;
    Ray centre = camera.ViewportPointToRay(Vec3(0.5f, 0.5f, 0));
    float focus = centre.direction.y < -1e-3f ? -centre.origin.y / centre.direction.y : 40.0f;
    for (GlProgram* program : {&patterned_, &program_}) {
        program->Use();
        program->Set("uViewProjection", viewProjection);
        program->Set("uClipOffset", clipOffset);
        program->Set("uLightDirection", toLight);
        program->Set("uSunColor", kSunColor);
        program->Set("uSkyAmbient", kSkyAmbient);
        program->Set("uGroundAmbient", kGroundAmbient);
        program->Set("uCameraPosition", camera.transform().position());
        program->Set("uShadowMatrix", shadow_.textureMatrix());
        program->Set("uShadowNormalOffset", shadow_.texelWorldSize() * 1.5f);
        program->Set("uShadowMap", 1);
        program->Set("uFogColor", Vec3(bg.r, bg.g, bg.b));
        program->Set("uFogRange", Vec2(focus * 1.8f, focus * 4.0f));
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    drawn_ = 0;
    GlProgram* current = &program_;
    auto draw = [this, &current](const Item& item) {
        GlProgram* wanted = item.pattern ? &patterned_ : &program_;
        if (wanted != current) {
            wanted->Use();
            current = wanted;
        }
        DrawItem(*wanted, item);
        ++drawn_;
    };
    for (const Item& item : opaque)
        if (item.inView)
            draw(item);

    std::stable_sort(clear.begin(), clear.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : clear)
        if (item.inView)
            draw(item);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void SceneRenderer::DrawParticles(Runtime& runtime, const Camera& camera, const Vec2& clipOffset) {
    const Quat cameraRotation = glm::normalize(camera.transform().rotation());
    const Vec3 right = cameraRotation * Vec3(1, 0, 0), up = cameraRotation * Vec3(0, 1, 0);
    std::vector<SpriteVertex> triangles;
    for (ParticleSystem* ps : runtime.FindObjectsOfType<ParticleSystem>()) {
        if (!ps->isActiveAndEnabled() || !ps->IsAlive())
            continue;
        if (!(camera.cullingMask & (1u << static_cast<unsigned>(ps->gameObject().layer()))))
            continue;
        const ParticleEmission& e = ps->emission;
        const float life = std::max(e.startLifetime, 1e-3f);
        const Vec3 origin = ps->transform().position();
        const Quat rotation = ps->transform().rotation();
        std::vector<float> ages = ps->ParticleAges(256);
        for (size_t i = 0; i < ages.size(); ++i) {
            float age = ages[i], t = age / life;
            // A particle keeps its own direction for its whole life: seeded by
            // its birth time (bursts, all born together, by their index).
            float born = ps->time() - age;
            auto seed =
                static_cast<uint32_t>(i < static_cast<size_t>(e.burstCount) && born < 1e-4f
                                          ? i
                                          : 100000 + static_cast<uint32_t>(std::lround(born * 1000.0f)));
            float spread = glm::radians(e.coneAngle) * std::sqrt(Hash01(seed, 1));
            float around = glm::two_pi<float>() * Hash01(seed, 2);
            Vec3 dir(std::sin(spread) * std::cos(around), std::cos(spread),
                     std::sin(spread) * std::sin(around));
            float speed = e.startSpeed * (0.7f + 0.6f * Hash01(seed, 3));
            // The puff slows as it spreads out.
            Vec3 centre = origin + rotation * dir * (speed * life * (1.0f - (1.0f - t) * (1.0f - t)) * 0.5f);
            float size = e.startSize * (0.6f + 0.9f * t) * 0.5f;
            Color c = ps->startColor;
            Vec4 color(c.r, c.g, c.b, c.a * (1.0f - t) * 0.85f);
            Vec3 a = centre + (-right - up) * size, b = centre + (right - up) * size;
            Vec3 cc = centre + (right + up) * size, d = centre + (-right + up) * size;
            triangles.insert(triangles.end(), {{a, {0, 0}, color},
                                               {b, {1, 0}, color},
                                               {cc, {1, 1}, color},
                                               {a, {0, 0}, color},
                                               {cc, {1, 1}, color},
                                               {d, {0, 1}, color}});
        }
    }
    if (triangles.empty())
        return;
    sprites_.Use();
    sprites_.Set("uMatrix", camera.projectionMatrix() * camera.worldToCameraMatrix());
    sprites_.Set("uClipOffset", clipOffset);
    sprites_.Set("uMode", static_cast<int>(shaders::kPuff));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    stream_.Draw(triangles);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace velmora::desktop
