/*
 * Draws a frame from the back to the front: the world, then the screen canvases, then the overlay
 * lines. With a single camera the world can be kept in an off-screen picture, of which DrawKept
 * redraws the changed parts before it is copied to the target; otherwise DrawStraight draws it
 * whole. changes_ says what differs from the kept picture, so it must forget whenever that picture
 * can no longer be relied on.
 */
#include "platform/desktop/frame_renderer.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/desktop/gl.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_draw_list.h"

namespace velmora::desktop {

namespace {
// What shows with no camera at all: a dark grey, not the undefined buffer.
constexpr Color kNoCamera{0.12f, 0.12f, 0.13f, 1.0f};
}  // namespace

FrameRenderer::FrameRenderer(const FontFiles& fonts, GlslDialect dialect)
    : fonts_(fonts), texts_(fonts_), scene_(dialect), ui_(dialect, texts_) {
    // Needs a current GL context. With more than one sample a pixel, the world is drawn straight
    // unless SetKeepWorld says otherwise.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    keepWorld_ = samples <= 1;
}

void FrameRenderer::SetKeepWorld(bool keep) {
    keepWorld_ = keep;
    // The kept picture may be out of date after the switch, so the next kept frame must not build
    // on it.
    changes_.Forget();
}

void FrameRenderer::Draw(Runtime& runtime, int width, int height, const Vec2& shake,
                         const std::vector<std::string>& overlay) {
    // DrawKept binds its own framebuffer, so the caller's target is remembered here and bound
    // again before the copy.
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    std::vector<Camera*> cameras = Camera::allCameras();
    // Lower depth is drawn first; cameras of equal depth keep their order from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::vector<CanvasGraphic> graphics = CollectCanvasGraphics(runtime);
    // World canvases belong to one camera: the main one, else the one drawn first.
    Camera* canvasCamera = Camera::main();
    if (!canvasCamera && !cameras.empty())
        canvasCamera = cameras.front();
    meshesDrawn_ = 0;
    // More than one camera is drawn straight, and the kept picture whole
    // afterwards.
    if (keepWorld_ && cameras.size() == 1 && cameras.front() == canvasCamera) {
        DrawKept(runtime, *cameras.front(), graphics, width, height, shake);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
        kept_.CopyTo(static_cast<GLuint>(window));
    } else {
        // Frames drawn here do not reach the kept picture, which falls behind the scene.
        changes_.Forget();
        DrawStraight(cameras, canvasCamera, graphics, width, height, shake, runtime);
    }
    // Drawn on the target after the copy, so the kept picture holds the world alone and a change
    // in the screen UI does not dirty it.
    ui_.DrawScreenCanvases(graphics, width, height);
    ui_.DrawOverlay(overlay, width, height);
    texts_.EndFrame();
    scene_.EndFrame();
}

void FrameRenderer::DrawStraight(const std::vector<Camera*>& cameras, const Camera* canvasCamera,
                                 const std::vector<CanvasGraphic>& graphics, int width, int height,
                                 const Vec2& shake, Runtime& runtime) {
    Color bg = cameras.empty() ? kNoCamera : cameras.front()->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera& camera = *cameras[i];
        // Later cameras clear depth but not color, so their meshes lie over the earlier picture
        // without being hidden by its depth.
        if (i > 0)
            glClear(GL_DEPTH_BUFFER_BIT);
        scene_.Prepare(runtime, camera, shake, width, height);
        scene_.DrawShadowMap();
        scene_.DrawMeshes();
        meshesDrawn_ += scene_.drawnCount();
        // Between meshes and particles, so that particles are drawn over the panels.
        if (&camera == canvasCamera) {
            Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
            ui_.DrawWorldCanvases(graphics, &viewProjection, width, height, shake);
        }
        scene_.DrawParticles();
    }
    redrawnShare_ = 1;
}

void FrameRenderer::DrawKept(Runtime& runtime, const Camera& camera,
                             const std::vector<CanvasGraphic>& graphics, int width, int height,
                             const Vec2& shake) {
    if (kept_.Ensure(width, height))
        changes_.Forget();
    scene_.Prepare(runtime, camera, shake, width, height);
    const Color bg = camera.backgroundColor;
    const Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // The order matters: Begin opens the comparison, the scene and the panels add to it, and End
    // gives the result.
    changes_.Begin(scene_.viewKey(), width, height);
    scene_.Report(changes_);
    // Panels in the world are drawn afresh every frame, where they reach.
    const PixelRect panels = ui_.MeasureWorldCanvases(graphics, viewProjection, width, height, shake);
    if (!panels.empty())
        changes_.Always(panels);
    const DirtyRegion& dirty = changes_.End();
    redrawnShare_ = 0;
    // Nothing changed: the kept picture is copied as it is, with a share and a mesh count of 0.
    if (dirty.clean())
        return;
    scene_.DrawShadowMap();
    // Target and viewport are set after the shadow map, so the drawing does not depend on what
    // that pass left behind.
    kept_.Bind();
    glViewport(0, 0, width, height);
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glDepthMask(GL_TRUE);
    auto draw = [&](const PixelRect* only) {
        // glClear obeys the scissor, so in a partial redraw it wipes the current rectangle and
        // nothing beside it.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene_.DrawMeshes(only);
        if (!panels.empty() && (!only || panels.Meets(*only)))
            ui_.DrawWorldCanvases(graphics, &viewProjection, width, height, shake);
        scene_.DrawParticles(only);
    };
    if (dirty.full()) {
        draw(nullptr);
        redrawnShare_ = 1;
    } else {
        // Each part cleared and drawn alone: only what reaches into it.
        glEnable(GL_SCISSOR_TEST);
        long pixels = 0;
        for (const PixelRect& r : dirty.rects()) {
            // Both count from the bottom left, but glScissor wants a size: {10,20,50,40} becomes
            // 10, 20, 40, 20.
            glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            draw(&r);
            pixels += r.area();
        }
        // Left on, it would cut off the copy and the UI that follow.
        glDisable(GL_SCISSOR_TEST);
        // Two parts of 100 x 50 in a 1000 x 500 picture give 10000 / 500000 = 0.02.
        redrawnShare_ = static_cast<float>(pixels) / (static_cast<float>(width) * static_cast<float>(height));
    }
    meshesDrawn_ = scene_.drawnCount();
}

// Returns RGBA rows from the top down, read from the framebuffer bound for reading. For the window
// this belongs before the swap, after which the back buffer's content is undefined.
std::vector<uint8_t> FrameRenderer::ReadPixels(int width, int height) {
    std::vector<uint8_t> upsideDown(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    // GL's first row is the bottom one.
    std::vector<uint8_t> rows(upsideDown.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    // With a height of 3, row 0 comes from GL's row 2 and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(upsideDown.data() + stride * static_cast<size_t>(height - 1 - y), stride,
                    rows.data() + stride * static_cast<size_t>(y));
    // Blending can leave alpha below 255, which would make a saved picture see-through.
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    return rows;
}

}  // namespace velmora::desktop
