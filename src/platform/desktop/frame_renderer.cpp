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
    : fonts_(fonts), texts_(fonts_), scene_(dialect), ui_(dialect, texts_) {}

void FrameRenderer::Draw(Runtime& runtime, int width, int height, const Vec2& shake,
                         const std::vector<std::string>& overlay) {
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Color bg = cameras.empty() ? kNoCamera : cameras.front()->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<CanvasGraphic> graphics = CollectCanvasGraphics(runtime);
    Camera* canvasCamera = Camera::main();
    if (!canvasCamera && !cameras.empty())
        canvasCamera = cameras.front();
    meshesDrawn_ = 0;
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera& camera = *cameras[i];
        if (i > 0)
            glClear(GL_DEPTH_BUFFER_BIT);
        scene_.DrawMeshes(camera, shake);
        meshesDrawn_ += scene_.drawnCount();
        if (&camera == canvasCamera) {
            Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
            ui_.DrawWorldCanvases(graphics, &viewProjection, width, height, shake);
        }
        scene_.DrawParticles(runtime, camera, shake);
    }
    ui_.DrawScreenCanvases(graphics, width, height);
    ui_.DrawOverlay(overlay, width, height);
    texts_.EndFrame();
    scene_.EndFrame();
}

std::vector<uint8_t> FrameRenderer::ReadPixels(int width, int height) {
    std::vector<uint8_t> upsideDown(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    // GL's first row is the bottom one.
    std::vector<uint8_t> rows(upsideDown.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(upsideDown.data() + stride * static_cast<size_t>(height - 1 - y), stride,
                    rows.data() + stride * static_cast<size_t>(y));
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    return rows;
}

}  // namespace velmora::desktop
