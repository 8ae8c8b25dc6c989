/*
 * Opens an SDL window with its OpenGL context and switches it to full screen and back. The public
 * Open decides which kind of window to return and calls the private one, which sets the GL
 * attributes, makes the window and its context and leaves that context current. Full screen goes
 * through SDL where a window manager runs and through CoverDisplay where none does; covering_
 * remembers that second way, and windowed_ holds the place to go back to.
 */
#include "platform/desktop/desktop_window.h"

#include <SDL_syswm.h>

#include <string>

#include "platform/desktop/gl.h"

#include <algorithm>
#include <cmath>

namespace velmora::desktop {

namespace {

constexpr float kShareOfHeight = 0.85f;
constexpr float kPortrait = 9.0f / 16.0f;

// A window manager on X11 names its check window on the root window.
bool WindowManagerRunning(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to learn the layout of the struct it fills, so it must be set before
    // the query.
    SDL_VERSION(&info.version);
    // Not on X11, or not known: true sends the full-screen request through SDL.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    // The last argument looks the atom up without creating it: None means that no client has named
    // it, so no manager has set the property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // One item is enough, since the value is a single window id. A missing property is no error to
    // Xlib, which reports Success with type None and count 0, hence the three tests below.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &left, &data);
    const bool running = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return running;
#else
    (void)window;
    return true;
#endif
}

// Asks the current context, so one must be current. The names are searched for inside the string
// because drivers put versions and other details around them.
bool SoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "Software"})
        if (renderer.find(software) != std::string::npos)
            return true;
    return false;
}

}  // namespace

WindowDimensions DefaultWindowSize(int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0)
        return {};
    // The height leads: a usable area of 1920 x 1040 gives 884 high and 497 wide. In one of 400 x
    // 1040 that is too wide, so the width becomes 400 and the height follows from it, 711.
    int height = static_cast<int>(std::lround(static_cast<float>(usableHeight) * kShareOfHeight));
    int width = static_cast<int>(std::lround(static_cast<float>(height) * kPortrait));
    if (width > usableWidth) {
        width = usableWidth;
        height = static_cast<int>(std::lround(static_cast<float>(width) / kPortrait));
    }
    return {std::max(width, 1), std::max(height, 1)};
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, std::string* error) {
    // A failure here is not reported, as the plain window below may still open.
    if (options.samples > 0 && options.multisampleInSoftware)
        if (std::unique_ptr<DesktopWindow> w = Open(options, options.samples, nullptr))
            return w;
    // Without samples first, hidden: a software renderer has no fill rate to
    // spare (four samples double its frame), and it is the one that is slow
    // to open a second window. A hardware one gets a multisampled window
    // instead, where it offers one.
    WindowOptions plain = options;
    // Hidden and windowed for now, since this window may be thrown away once its renderer is
    // known; the wanted state is applied at the end.
    plain.hidden = true;
    plain.fullscreen = false;
    std::unique_ptr<DesktopWindow> w = Open(plain, 0, error);
    if (!w)
        return nullptr;
    if (options.samples > 0 && !options.multisampleInSoftware && !SoftwareRenderer()) {
        // The first window still exists while this one opens, so a refusal leaves something to
        // return.
        if (std::unique_ptr<DesktopWindow> multisampled = Open(options, options.samples, nullptr)) {
            w.reset();
            // The first window took its own context with it, so the returned one is made current
            // afterwards.
            SDL_GL_MakeCurrent(multisampled->window_, multisampled->context_);
            return multisampled;
        }
        // The failed try may have left another context current, or none.
        SDL_GL_MakeCurrent(w->window_, w->context_);
    }
    if (!options.hidden)
        SDL_ShowWindow(w->window_);
    if (options.fullscreen)
        w->SetFullscreen(true);
    return w;
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, int samples,
                                                   std::string* error) {
    // Runs before the half-made window is destroyed, so SDL_GetError still tells of the failed
    // call and not of the clean-up.
    auto fail = [&](const std::string& what) -> std::unique_ptr<DesktopWindow> {
        if (error)
            *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // SDL counts these starts and each window's destructor gives one back, so two windows can
    // exist at once. On failure here there is no object yet and nothing to give back.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail("cannot start the video system");
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    w->dialect_ = options.dialect;
    bool es = options.dialect == GlslDialect::Es300;
    // These attributes are global to SDL and take effect when the window and context are created,
    // so they come first and are all set anew on each try, zero samples included.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    WindowDimensions size{options.width, options.height};
    if (size.width <= 0 || size.height <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            usable = {0, 0, 0, 0};
        size = DefaultWindowSize(usable.w, usable.h);
    }
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height, flags);
    if (!w->window_)
        return fail("cannot open a window");
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_)
        return fail(es ? "cannot make an OpenGL ES 3.0 context" : "cannot make an OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(w->window_, w->context_);
    GLint got = 0;
    // What the driver granted, which may differ from what was asked.
    glGetIntegerv(GL_SAMPLES, &got);
    w->samples_ = got;
    // Adaptive vsync where the driver has it, else plain vsync.
    if (options.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    if (options.fullscreen)
        w->SetFullscreen(true);
    return w;
}

// Also runs when Open fails halfway, hence the null tests. The context goes before the window it
// draws to.
DesktopWindow::~DesktopWindow() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void DesktopWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

bool DesktopWindow::fullscreen() const {
    // Covering by hand sets no full-screen flag in SDL, so covering_ has to answer for it.
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::SetFullscreen(bool on) {
    // Covering twice would store the display's own bounds in windowed_ and lose the way back.
    if (on == fullscreen())
        return;
    // A window covered by hand is uncovered by hand, even if a window manager has started since.
    if (covering_ || !WindowManagerRunning(window_)) {
        CoverDisplay(on);
        return;
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool DesktopWindow::CoverDisplay(bool on) {
    if (on) {
        SDL_Rect display;
        // Asked before anything changes, so a failure leaves the window as it was. A negative
        // display index, SDL's sign of an error, becomes display 0.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0)
            return false;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        covering_ = true;
        return true;
    }
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    covering_ = false;
    return true;
}

void DesktopWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace velmora::desktop
