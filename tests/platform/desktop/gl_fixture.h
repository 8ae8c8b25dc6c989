#pragma once
// A hidden window with a GL context and a fresh runtime whose screen is the
// window's drawable. Without a display SDL's offscreen driver is used, so the
// tests need no X server; a machine with no GL at all skips them with the reason.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/render/screen.h"
#include "support/runtime_fixture.h"

namespace velmora::desktop {

inline const char* kFontsDirectory = VELMORA_ASSETS_DIR "/fonts";

class GlFixture : public testing::RuntimeFixture {
  protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;

    void SetUp() override { Open(GlslDialect::Core330); }

    void Open(GlslDialect dialect) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        options.dialect = dialect;
        std::string error;
        window = DesktopWindow::Open(options, &error);
        if (!window)
            GTEST_SKIP() << "no GL context on this machine: " << error;
        window->DrawableSize(width, height);
        runtime->Get<Screen>().SetSize(width, height);
        renderer = std::make_unique<FrameRenderer>(FontFiles::InDirectory(kFontsDirectory), dialect);
    }

    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    // Draws the runtime as it is and reads the frame back.
    void Draw(const Vec2& shake = Vec2(0)) {
        renderer->Draw(*runtime, width, height, shake);
        pixels = FrameRenderer::ReadPixels(width, height);
    }

    // The pixel at a screen point (origin bottom-left), as 0..1 colour.
    Vec3 Pixel(float x, float y) const {
        int px = std::clamp(static_cast<int>(x), 0, width - 1);
        int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
        const uint8_t* p =
            &pixels[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4];
        return Vec3(p[0], p[1], p[2]) / 255.0f;
    }
    Vec3 Pixel(const Vec3& screen) const { return Pixel(screen.x, screen.y); }

    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<FrameRenderer> renderer;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

inline std::string Describe(const Vec3& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The colour's hue family: which channel leads, by a clear margin.
inline bool Reddish(const Vec3& c) {
    return c.r > 0.3f && c.r > c.g * 1.8f && c.r > c.b * 1.8f;
}
inline bool Greenish(const Vec3& c) {
    return c.g > 0.3f && c.g > c.r * 1.8f && c.g > c.b * 1.8f;
}
inline bool Bluish(const Vec3& c) {
    return c.b > 0.3f && c.b > c.r * 1.8f && c.b > c.g * 1.8f;
}
// No hue to speak of: a grey under the sun's warm and the sky's cool light.
inline bool Grey(const Vec3& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.06f;
}

}  // namespace velmora::desktop
