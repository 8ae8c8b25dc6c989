#pragma once
// Draws the world as one camera sees it: the active, enabled mesh renderers on
// the camera's layers that lie in its view (opaque first, then the see-through
// ones back to front), lit by one sun whose shadows come from a shadow map
// drawn first, then the particle puffs.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_buffers.h"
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

    // `clipOffset` shifts the view (the vibration shake).
    void DrawMeshes(const Camera& camera, const Vec2& clipOffset);
    void DrawParticles(Runtime& runtime, const Camera& camera, const Vec2& clipOffset);

    // Renderers drawn by the last DrawMeshes, and of those how many cast
    // into the shadow map, for tests and the frame figures; how many times
    // the kept shadows of still pieces have been drawn.
    int drawnCount() const { return drawn_; }
    int shadowCasterCount() const { return casters_; }
    int stillShadowDraws() const { return stillDraws_; }

    // Frees what meshes that are gone left on the GPU; once a frame.
    void EndFrame() { meshes_.Sweep(); }

  private:
    struct Item;
    void DrawItem(GlProgram& program, const Item& item);
    void DrawCasters(const std::vector<const Item*>& casters, bool still);
    void DrawShadows(const std::vector<const Item*>& casters);

    GlProgram program_;
    GlProgram patterned_;
    GlProgram depth_;
    GlProgram sprites_;
    MeshLibrary meshes_;
    SpriteStream stream_;
    ShadowMap shadow_;
    int drawn_ = 0;
    int casters_ = 0;
    int stillDraws_ = 0;
    uint64_t stillKey_ = 0;
    std::vector<const Item*> stillCasters_, movingCasters_;
};

}  // namespace velmora::desktop
