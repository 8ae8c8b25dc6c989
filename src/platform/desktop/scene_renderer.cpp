#include "platform/desktop/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/desktop/screen_box.h"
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

// FNV-1a over 32-bit words: a key that changes whenever what it covers
// changes. Everything keyed is made of floats and whole numbers.
uint64_t Mix(uint64_t key, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i + 4 <= size; i += 4) {
        uint32_t word;
        std::memcpy(&word, bytes + i, 4);
        key = (key ^ word) * 0x100000001B3ull;
    }
    return key;
}

template <typename T>
uint64_t Mix(uint64_t key, const T& value) {
    static_assert(sizeof(T) % 4 == 0, "keyed values are whole words");
    return Mix(key, &value, sizeof(T));
}

constexpr uint64_t kKeySeed = 0xCBF29CE484222325ull;

// The eight corners of a box.
std::array<Vec3, 8> Corners(const Vec3& lo, const Vec3& hi) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[static_cast<size_t>(i)] = Vec3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    return corners;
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
    bool caster;
    uint64_t shape;               // the unit shape or the mesh made in code
    std::array<Vec3, 8> corners;  // of the drawn shape, in the world
    PixelRect box;                // the pixels it covers
    PixelRect reach;              // and those its shadow can fall on
    PixelRect texels;             // of the shadow map it casts into
    uint64_t key;                 // everything it is drawn with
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

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Prepare(Runtime& runtime, const Camera& camera, const Vec2& clipOffset, int width,
                            int height) {
    clipOffset_ = clipOffset;
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    drawn_ = 0;
    PrepareMeshes(camera);
    PrepareParticles(runtime, camera);
}

void SceneRenderer::PrepareMeshes(const Camera& camera) {
    const Mat4 view = camera.worldToCameraMatrix();
    viewProjection_ = camera.projectionMatrix() * view;
    cameraPosition_ = camera.transform().position();
    const Frustum frustum(viewProjection_);
    const Vec3 toLight = LightDirection();
    shadow_.Fit(camera, toLight, kCasterHeight);
    const Frustum sunView(shadow_.lightViewProjection());
    opaque_.clear();
    clear_.clear();
    float floor = 1e30f;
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
        const bool seeThrough = c.a < 0.999f;
        // Only what is opaque casts a shadow.
        if (!inView && seeThrough)
            continue;
        std::optional<Vec4> tiling = mesh->ResolveVector(kTiling);
        std::optional<float> blend = mesh->ResolveFloat(kBlend);
        const MeshPtr& custom = mesh->customMesh();
        const Bounds local = custom ? custom->bounds() : MeshKindBounds(mesh->mesh());
        std::array<Vec3, 8> corners = Corners(local.min(), local.max());
        for (Vec3& corner : corners)
            corner = Vec3(model * Vec4(corner, 1.0f));
        if (inView)
            for (const Vec3& corner : corners)
                floor = std::min(floor, corner.y);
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
                  inView,
                  !seeThrough && mesh->castShadows,
                  custom ? custom->id() : static_cast<uint64_t>(mesh->mesh()) | (1ull << 63),
                  corners,
                  {},
                  {},
                  {},
                  0};
        (seeThrough ? clear_ : opaque_).push_back(item);
    }
    if (floor > 1e29f)
        floor = 0;

    // Small before large: the pieces on the board, then the ground they stand
    // on, so that the ground's hidden pixels fail the depth test unshaded.
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [](const Item& a, const Item& b) { return a.size < b.size; });
    std::stable_sort(clear_.begin(), clear_.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });

    // A shadow falls from the caster along the sun down to the lowest thing
    // in view; the filter and the lookup's offset along the normal reach a
    // few texels further.
    const float pad = shadow_.texelWorldSize() * 4.0f;
    auto reckon = [&](Item& item) {
        ScreenBoxBuilder own(viewProjection_, clipOffset_, width_, height_);
        if (item.inView)
            for (const Vec3& corner : item.corners)
                own.Add(corner);
        item.box = own.Box();
        item.reach = item.box;
        if (item.caster) {
            ScreenBoxBuilder texels(shadow_.lightViewProjection(), Vec2(0), shadow_.size(), shadow_.size());
            for (const Vec3& corner : item.corners)
                texels.Add(corner);
            item.texels = texels.Box();
            Vec3 lo(1e30f), hi(-1e30f);
            for (const Vec3& corner : item.corners) {
                lo = glm::min(lo, corner);
                hi = glm::max(hi, corner);
            }
            ScreenBoxBuilder shadow(viewProjection_, clipOffset_, width_, height_);
            for (const Vec3& corner : Corners(lo - Vec3(pad), hi + Vec3(pad))) {
                shadow.Add(corner);
                shadow.Add(corner - toLight * (std::max(corner.y - floor + pad, 0.0f) / toLight.y));
            }
            item.reach = item.reach.Union(shadow.Box());
        }
        const uint32_t flags = (item.pattern ? 1u : 0u) | (item.inView ? 2u : 0u) | (item.caster ? 4u : 0u);
        uint64_t key = Mix(kKeySeed, item.shape);
        key = Mix(key, item.model);
        key = Mix(key, item.color);
        key = Mix(key, item.albedo);
        key = Mix(key, item.tiling);
        key = Mix(key, item.grayscale);
        key = Mix(key, item.blend);
        item.key = Mix(key, flags);
    };
    for (Item& item : opaque_)
        reckon(item);
    for (Item& item : clear_)
        reckon(item);

    // The still pieces' layer is drawn again only when they or the sun's
    // view changed: while the camera holds still, only what moves is drawn.
    stillCasters_.clear();
    movingCasters_.clear();
    stillKey_ = Mix(kKeySeed, shadow_.lightViewProjection());
    for (const Item& item : opaque_) {
        if (!item.caster)
            continue;
        if (!item.renderer->isStatic) {
            movingCasters_.push_back(&item);
            continue;
        }
        stillCasters_.push_back(&item);
        stillKey_ = Mix(stillKey_, item.shape);
        stillKey_ = Mix(stillKey_, item.model);
    }
    casters_ = static_cast<int>(stillCasters_.size() + movingCasters_.size());

    // Haze far off, into the background colour, scaled to how far the camera
    // stands from what it looks at.
    const Color bg = camera.backgroundColor;
    Ray centre = camera.ViewportPointToRay(Vec3(0.5f, 0.5f, 0));
    float focus = centre.direction.y < -1e-3f ? -centre.origin.y / centre.direction.y : 40.0f;
    fogColor_ = Vec3(bg.r, bg.g, bg.b);
    fogRange_ = Vec2(focus * 1.8f, focus * 4.0f);

    const Quat cameraRotation = glm::normalize(camera.transform().rotation());
    cameraRight_ = cameraRotation * Vec3(1, 0, 0);
    cameraUp_ = cameraRotation * Vec3(0, 1, 0);

    uint64_t key = Mix(kKeySeed, width_);
    key = Mix(key, height_);
    key = Mix(key, viewProjection_);
    key = Mix(key, clipOffset_);
    key = Mix(key, cameraPosition_);
    key = Mix(key, fogColor_);
    key = Mix(key, fogRange_);
    key = Mix(key, shadow_.textureMatrix());
    key = Mix(key, shadow_.texelWorldSize());
    viewKey_ = Mix(key, stillKey_);
}

void SceneRenderer::PrepareParticles(Runtime& runtime, const Camera& camera) {
    particles_.clear();
    puffs_.clear();
    for (ParticleSystem* ps : ParticleSystem::All()) {
        if (&ps->gameObject().runtime() != &runtime || !ps->isActiveAndEnabled() || !ps->IsAlive())
            continue;
        if (!(camera.cullingMask & (1u << static_cast<unsigned>(ps->gameObject().layer()))))
            continue;
        const ParticleEmission& e = ps->emission;
        const float life = std::max(e.startLifetime, 1e-3f);
        const Vec3 origin = ps->transform().position();
        const Quat rotation = ps->transform().rotation();
        ps->ParticleAges(256, ages_);
        const std::vector<float>& ages = ages_;
        Puffs puffs{particles_.size(), 0, {}};
        ScreenBoxBuilder box(viewProjection_, clipOffset_, width_, height_);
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
            const Vec3 &right = cameraRight_, &up = cameraUp_;
            Vec3 a = centre + (-right - up) * size, b = centre + (right - up) * size;
            Vec3 cc = centre + (right + up) * size, d = centre + (-right + up) * size;
            for (const Vec3& corner : {a, b, cc, d})
                box.Add(corner);
            particles_.insert(particles_.end(), {{a, {0, 0}, color},
                                                 {b, {1, 0}, color},
                                                 {cc, {1, 1}, color},
                                                 {a, {0, 0}, color},
                                                 {cc, {1, 1}, color},
                                                 {d, {0, 1}, color}});
        }
        puffs.count = particles_.size() - puffs.first;
        puffs.box = box.Box();
        if (puffs.count > 0)
            puffs_.push_back(puffs);
    }
}

void SceneRenderer::Report(SceneChanges& changes) const {
    for (const Item& item : opaque_)
        changes.Item(item.renderer, item.key, item.reach);
    for (const Item& item : clear_)
        changes.Item(item.renderer, item.key, item.reach);
    for (const Puffs& puffs : puffs_)
        changes.Always(puffs.box);
}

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

void SceneRenderer::DrawCasters(const std::vector<const Item*>& casters, bool still, const PixelRect* part) {
    still ? shadow_.BeginStill() : shadow_.Begin(part);
    depth_.Use();
    depth_.Set("uLightViewProjection", shadow_.lightViewProjection());
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const Item* item : casters) {
        if (part && !item->texels.Meets(*part))
            continue;
        depth_.Set("uModel", item->model);
        meshes_.Draw(*item->renderer);
    }
    shadow_.End();
}

void SceneRenderer::DrawShadowMap() {
    if (stillDraws_ == 0 || stillKey_ != drawnStillKey_) {
        DrawCasters(stillCasters_, true);
        drawnStillKey_ = stillKey_;
        ++stillDraws_;
    }
    // The map over the still layer is drawn again where a moving caster
    // moved, appeared or went; a new still layer or sun's view, all of it.
    mapChanges_.Begin(stillKey_, shadow_.size(), shadow_.size());
    for (const Item* item : movingCasters_)
        mapChanges_.Item(item->renderer, item->key, item->texels);
    const DirtyRegion& dirty = mapChanges_.End();
    if (dirty.full()) {
        DrawCasters(movingCasters_, false);
        return;
    }
    for (const PixelRect& part : dirty.rects())
        DrawCasters(movingCasters_, false, &part);
}

void SceneRenderer::DrawMeshes(const PixelRect* only) {
    for (GlProgram* program : {&patterned_, &program_}) {
        program->Use();
        program->Set("uViewProjection", viewProjection_);
        program->Set("uClipOffset", clipOffset_);
        program->Set("uLightDirection", LightDirection());
        program->Set("uSunColor", kSunColor);
        program->Set("uSkyAmbient", kSkyAmbient);
        program->Set("uGroundAmbient", kGroundAmbient);
        program->Set("uCameraPosition", cameraPosition_);
        program->Set("uShadowMatrix", shadow_.textureMatrix());
        program->Set("uShadowNormalOffset", shadow_.texelWorldSize() * 1.5f);
        program->Set("uShadowMap", 1);
        program->Set("uFogColor", fogColor_);
        program->Set("uFogRange", fogRange_);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    GlProgram* current = &program_;
    auto draw = [this, &current, only](const Item& item) {
        if (!item.inView || (only && !item.box.Meets(*only)))
            return;
        GlProgram* wanted = item.pattern ? &patterned_ : &program_;
        if (wanted != current) {
            wanted->Use();
            current = wanted;
        }
        DrawItem(*wanted, item);
        ++drawn_;
    };
    for (const Item& item : opaque_)
        draw(item);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : clear_)
        draw(item);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void SceneRenderer::DrawParticles(const PixelRect* only) {
    if (only && std::none_of(puffs_.begin(), puffs_.end(),
                             [only](const Puffs& puffs) { return puffs.box.Meets(*only); }))
        return;
    if (particles_.empty())
        return;
    sprites_.Use();
    sprites_.Set("uMatrix", viewProjection_);
    sprites_.Set("uClipOffset", clipOffset_);
    sprites_.Set("uMode", static_cast<int>(shaders::kPuff));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    stream_.Draw(particles_);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace velmora::desktop
