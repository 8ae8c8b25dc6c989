#pragma once
// Draws the world as one camera sees it: the active, enabled mesh renderers on
// the camera's layers that lie in its view (opaque first, then the see-through
// ones back to front), lit by one sun whose shadows come from a shadow map
// drawn first, then the particle puffs.
//
// In steps: Prepare gathers what the camera shows (and what casts a shadow
// into its view) with the pixels each can reach; the draws then cover the
// whole picture or only the parts of it that changed (SceneChanges).

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/dirty_region.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_buffers.h"
#include "platform/desktop/scene_changes.h"
#include "platform/desktop/shadow_map.h"

namespace velmora {
class Camera;
class MeshRenderer;
class Runtime;
}  // namespace velmora

namespace velmora::desktop {

// Object to world for a renderer's shape: the unit shape stretched to fill its
// local bounds (a renderer sized by its bounds rather than its scale is drawn
// at that size), then the object's transform. A mesh made in code is drawn as
// it stands in the object's space.
Mat4 ShapeMatrix(const MeshRenderer& renderer);

class SceneRenderer {
  public:
    // Towards the light: above the board, from its lower left.
    static Vec3 LightDirection();

    explicit SceneRenderer(GlslDialect dialect);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // `clipOffset` shifts the view (the vibration shake); the picture is
    // `width` x `height` pixels.
    void Prepare(Runtime& runtime, const Camera& camera, const Vec2& clipOffset, int width, int height);
    // Everything the prepared items are drawn with that is not their own.
    uint64_t viewKey() const { return viewKey_; }
    // Each prepared item and particle puff, to find what changed.
    void Report(SceneChanges& changes) const;

    // The sun's depth picture for the prepared items; before the draws.
    void DrawShadowMap();
    // The next shadow map is drawn whole.
    void RedrawShadowMap() { mapChanges_.Forget(); }
    // The prepared items, all or those that reach into `only` (drawn
    // under a scissor to it by the caller).
    void DrawMeshes(const PixelRect* only = nullptr);
    void DrawParticles(const PixelRect* only = nullptr);

    // Draws of renderers since the last Prepare, and of the prepared ones
    // how many cast into the shadow map, for tests and the frame figures;
    // how many times the kept shadows of still pieces have been drawn.
    int drawnCount() const { return drawn_; }
    int shadowCasterCount() const { return casters_; }
    int stillShadowDraws() const { return stillDraws_; }

    // Frees what meshes that are gone left on the GPU; once a frame.
    void EndFrame() { meshes_.Sweep(); }

  private:
    struct Item;
    struct Puffs {
        size_t first = 0, count = 0;  // vertices in particles_
        PixelRect box;
    };
    void PrepareMeshes(const Camera& camera);
    void PrepareParticles(Runtime& runtime, const Camera& camera);
    void DrawItem(GlProgram& program, const Item& item);
    void DrawCasters(const std::vector<const Item*>& casters, bool still, const PixelRect* part = nullptr);

    GlProgram program_;
    GlProgram patterned_;
    GlProgram depth_;
    GlProgram sprites_;
    MeshLibrary meshes_;
    SpriteStream stream_;
    ShadowMap shadow_;

    // What Prepare gathered.
    Mat4 viewProjection_{1.0f};
    Vec2 clipOffset_{0};
    int width_ = 1, height_ = 1;
    Vec3 cameraPosition_{0};
    Vec3 fogColor_{0};
    Vec2 fogRange_{0};
    Vec3 cameraRight_{1, 0, 0}, cameraUp_{0, 1, 0};
    std::vector<Item> opaque_, clear_;
    std::vector<const Item*> stillCasters_, movingCasters_;
    std::vector<SpriteVertex> particles_;
    std::vector<float> ages_;
    std::vector<Puffs> puffs_;
    uint64_t viewKey_ = 0;
    uint64_t stillKey_ = 0, drawnStillKey_ = 0;
    // The moving casters' texels in the shadow map, to draw again only
    // where one moved.
    SceneChanges mapChanges_;

    int drawn_ = 0;
    int casters_ = 0;
    int stillDraws_ = 0;
};

}  // namespace velmora::desktop
