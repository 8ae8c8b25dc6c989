#pragma once
// The game's window with its OpenGL context: resizable, portrait by default,
// aware of high-DPI screens (its drawable pixels may outnumber its window
// units), with vsync when the driver offers it.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/desktop/shader_source.h"

namespace velmora::desktop {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool hidden = false;
    bool vsync = true;
    std::string title = "Velmora";
    // Core330: a desktop GL 3.3 core context; Es300: an OpenGL ES 3.0 one.
    GlslDialect dialect = GlslDialect::Core330;
};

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
    GlslDialect dialect() const { return dialect_; }

  private:
    DesktopWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlslDialect dialect_ = GlslDialect::Core330;
};

}  // namespace velmora::desktop
