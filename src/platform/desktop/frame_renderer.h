#pragma once
// Draws one frame of a runtime into the current GL framebuffer: every active
// camera in ascending depth (the first clears to its background colour), the
// world-space canvases with the main camera, the particles, then the
// screen-space canvases and an optional overlay. Whatever the runtime holds is
// drawn; nothing here knows the game.
//
// On a window without multisampling (a software renderer, where every pixel
// shaded counts) one camera's world (its panels in the world too) is kept in
// an off-screen picture, and only the parts where something changed are drawn
// again; the picture is copied to the window and the screen's UI drawn over it.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/font_set.h"
#include "platform/desktop/kept_picture.h"
#include "platform/desktop/scene_changes.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/shader_source.h"
#include "platform/desktop/text_cache.h"
#include "platform/desktop/ui_renderer.h"

namespace velmora {
class Camera;
class Runtime;
struct CanvasGraphic;
}  // namespace velmora

namespace velmora::desktop {

class FrameRenderer {
  public:
    // Needs a current GL context of the dialect's kind.
    explicit FrameRenderer(const FontFiles& fonts, GlslDialect dialect = GlslDialect::Core330);

    // `shake` shifts the world's view in clip units; `overlay` lines are drawn
    // over everything (empty: none).
    void Draw(Runtime& runtime, int width, int height, const Vec2& shake = Vec2(0),
              const std::vector<std::string>& overlay = {});

    // The framebuffer's pixels, RGBA rows from the top down, alpha opaque.
    static std::vector<uint8_t> ReadPixels(int width, int height);

    int meshesDrawn() const { return meshesDrawn_; }
    // The share of the world's pixels drawn again in the last frame (1 when
    // it was drawn whole, straight or into the kept picture).
    float redrawnShare() const { return redrawnShare_; }

    // Whether the world may be kept between frames (on by default where the
    // window has no multisampling), and a way to draw it whole next frame.
    void SetKeepWorld(bool keep);
    bool keepsWorld() const { return keepWorld_; }
    void RedrawWorld() {
        changes_.Forget();
        scene_.RedrawShadowMap();
    }
    const SceneRenderer& scene() const { return scene_; }
    TextCache& texts() { return texts_; }

  private:
    void DrawKept(Runtime& runtime, const Camera& camera, const std::vector<CanvasGraphic>& graphics,
                  int width, int height, const Vec2& shake);
    void DrawStraight(const std::vector<Camera*>& cameras, const Camera* canvasCamera,
                      const std::vector<CanvasGraphic>& graphics, int width, int height, const Vec2& shake,
                      Runtime& runtime);

    FontSet fonts_;
    TextCache texts_;
    SceneRenderer scene_;
    UiRenderer ui_;
    KeptPicture kept_;
    SceneChanges changes_;
    bool keepWorld_ = false;
    int meshesDrawn_ = 0;
    float redrawnShare_ = 1;
};

}  // namespace velmora::desktop
