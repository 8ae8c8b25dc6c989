#pragma once
// Draws one frame of a runtime into the current GL framebuffer: every active
// camera in ascending depth (the first clears to its background colour), the
// world-space canvases with the main camera, the particles, then the
// screen-space canvases and an optional overlay. Whatever the runtime holds is
// drawn; nothing here knows the game.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/font_set.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/shader_source.h"
#include "platform/desktop/text_cache.h"
#include "platform/desktop/ui_renderer.h"

namespace velmora {
class Runtime;
}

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
    const SceneRenderer& scene() const { return scene_; }
    TextCache& texts() { return texts_; }

  private:
    FontSet fonts_;
    TextCache texts_;
    SceneRenderer scene_;
    UiRenderer ui_;
    int meshesDrawn_ = 0;
};

}  // namespace velmora::desktop
