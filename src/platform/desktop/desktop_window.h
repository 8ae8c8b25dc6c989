#pragma once
// The game's window with its OpenGL context: resizable, portrait by default,
// aware of high-DPI screens (its drawable pixels may outnumber its window
// units), with vsync when the driver offers it. Full screen covers the display
// with or without a window manager.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/desktop/shader_source.h"

namespace velmora::desktop {

struct WindowOptions {
    // Window units; 0 for DefaultWindowSize on the display it opens on.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool hidden = false;
    bool vsync = true;
    std::string title = "Velmora";
    // Core330: a desktop GL 3.3 core context; Es300: an OpenGL ES 3.0 one.
    GlslDialect dialect = GlslDialect::Core330;
    // Samples a pixel asks for (anti-aliasing), where the context offers
    // them: none if it refuses, and none on a software renderer unless
    // `multisampleInSoftware`.
    int samples = 4;
    bool multisampleInSoftware = false;
};

// Portrait (9:16) and 85% as tall as the display's usable area, so that a cell
// is not tiny on a large monitor; narrower if the area is narrow. 540 x 960
// when the display tells nothing.
struct WindowDimensions {
    int width = 540, height = 960;
};
WindowDimensions DefaultWindowSize(int usableWidth, int usableHeight);

class DesktopWindow {
  public:
    // Starts SDL's video and opens the window, or says why it cannot.
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string* error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // In window units (what mouse events use) and in pixels (what GL draws).
    void WindowSize(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;

    bool fullscreen() const;
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    void Swap();

    SDL_Window* sdl() const { return window_; }
    // Samples a pixel has: 0 or 1 without anti-aliasing.
    int samples() const { return samples_; }
    GlslDialect dialect() const { return dialect_; }

  private:
    DesktopWindow() = default;
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, int samples, std::string* error);

    // Without a window manager nobody carries out SDL's full-screen request:
    // SDL would report the display's size while the window stays as it was.
    // The window then covers the display itself, borderless, and goes back to
    // where it was.
    bool CoverDisplay(bool on);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlslDialect dialect_ = GlslDialect::Core330;
    bool covering_ = false;
    int samples_ = 0;
    SDL_Rect windowed_{0, 0, 0, 0};
};

}  // namespace velmora::desktop
