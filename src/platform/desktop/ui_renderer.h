#pragma once
// Draws the UI graphics of the scene in the canvas draw order: world-space
// canvases as panels in the world (seen by the main camera, hidden behind what
// stands in front of them), screen-space canvases over everything.
//
// Images are their shape in flat colour (a plain rectangle whose sprite name
// says "circle", "round" or "dot" is drawn round) over their drop shadow, or
// their icon glyph; filled images show their fill; texts come from the text
// cache, shrunk to fit their box and outlined as they ask. A control's own
// graphic takes the control's look: darker and pressed into its shadow while
// held, faded when it is not interactable; sliders, toggles and scroll bars
// draw their fill, check or handle over it.

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/dirty_region.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_buffers.h"
#include "platform/desktop/screen_box.h"
#include "platform/desktop/text_cache.h"

namespace velmora {
class Graphic;
class Image;
class Runtime;
class Text;
struct CanvasGraphic;
}  // namespace velmora

namespace velmora::desktop {

// The tint a control gives its graphic.
Color ControlTint(bool interactable, bool pressed);

class UiRenderer {
  public:
    UiRenderer(GlslDialect dialect, TextCache& texts);

    // The main camera's view and projection, or null with no camera; the
    // screen size in pixels.
    void DrawWorldCanvases(const std::vector<CanvasGraphic>& graphics, const Mat4* viewProjection, int width,
                           int height, const Vec2& clipOffset);
    // The pixels DrawWorldCanvases would draw, found by going through it
    // without drawing (empty when none).
    PixelRect MeasureWorldCanvases(const std::vector<CanvasGraphic>& graphics, const Mat4& viewProjection,
                                   int width, int height, const Vec2& clipOffset);
    void DrawScreenCanvases(const std::vector<CanvasGraphic>& graphics, int width, int height);

    // Plain lines of text at the top left of the screen on a dark band: the
    // developer's log overlay.
    void DrawOverlay(const std::vector<std::string>& lines, int width, int height);

  private:
    // Pixel coordinates with the origin at the bottom left, blending on, no depth.
    Mat4 BeginPixelSpace(int width, int height);
    // Corners of an element: lower-left, upper-left, upper-right, lower-right.
    struct Quad {
        Vec3 corner[4];
        Vec3 At(const Vec2& uv) const {
            return corner[0] + (corner[3] - corner[0]) * uv.x + (corner[1] - corner[0]) * uv.y;
        }
    };
    // Where an element is drawn: its corners, its size in its own units and
    // how many pixels one of those units covers there.
    struct Placed {
        Quad quad;
        Vec2 size;
        float pixelsPerUnit = 1;
        bool upright = false;  // screen space, not turned
    };
    void DrawGraphic(Graphic& graphic, const Mat4& toClip, bool screenSpace, int width, int height);
    void DrawText(const Text& text, const Placed& at, const Vec4& color);
    void DrawTexture(const TextCache::Texture& t, const Quad& q, const Vec2& uvMin, const Vec2& uvMax,
                     const Vec4& color);
    void DrawGlyph(const std::string& glyph, const Placed& at, const Vec4& color);
    void DrawShape(const Image& image, const Placed& at, const Vec4& color, bool pressed);
    void RoundedBox(const Quad& q, const Vec2& size, const Vec2& uvMin, const Vec2& uvMax, float radius,
                    float softness, const Vec4& color);
    void DrawAdornments(Graphic& graphic, const Quad& quad, float alpha);
    void Flat(const Quad& quad, const Vec2& uvMin, const Vec2& uvMax, const Vec4& color, int mode);
    // Every triangle goes out here: drawn, or only measured.
    void Emit(const std::vector<SpriteVertex>& triangles);
    // Two triangles over corners a, b, c, d (counter-clockwise from the lower
    // left), with a texture's first row at d and c when `firstRowOnTop`.
    void EmitQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec4& color,
                  bool firstRowOnTop);

    GlProgram program_;
    SpriteStream stream_;
    TextCache& texts_;
    ScreenBoxBuilder* measure_ = nullptr;
};

}  // namespace velmora::desktop
