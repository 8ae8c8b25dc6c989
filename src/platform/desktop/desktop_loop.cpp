/*
 * Drives the game in a desktop window: each turn polls SDL events, advances the runtime, draws,
 * and swaps the window. Pointer input is translated and passed to the UI event system, while keys
 * call hooks or set flags that the loop acts on after drawing. The drawable size is shared by the
 * pointer viewport, Screen and the renderer, so SyncScreen refreshes it at the start and after
 * each resize event. Frame times gathered on the way are summed up by Figures.
 */
#include "platform/desktop/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/desktop/png_writer.h"
#include "platform/device/app_lifecycle.h"
#include "platform/device/application.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"

namespace velmora::desktop {

namespace {
constexpr float kScreenshotFrame = 1.0f / 60.0f;
constexpr double kWarmUpSeconds = 1.0;
}  // namespace

DesktopLoop::DesktopLoop(Runtime& runtime, DesktopWindow& window, FrameRenderer& renderer,
                         LoopOptions options, DesktopHooks hooks)
    : runtime_(runtime),
      window_(window),
      renderer_(renderer),
      options_(std::move(options)),
      hooks_(std::move(hooks)) {
    SyncScreen();
}

void DesktopLoop::SyncScreen() {
    int ww = 1, wh = 1;
    window_.WindowSize(ww, wh);
    window_.DrawableSize(width_, height_);
    // A size reported as 0 is raised to 1, so that neither the viewport nor Screen is given an
    // empty area.
    width_ = std::max(width_, 1);
    height_ = std::max(height_, 1);
    pointers_.SetViewport(ww, wh, width_, height_);
    Screen& screen = runtime_.Get<Screen>();
    // SDL can send two events for one resize; the second finds the size unchanged and does not set
    // it again.
    if (screen.width() != width_ || screen.height() != height_)
        screen.SetSize(width_, height_);
}

void DesktopLoop::Shake(bool isShort) {
    // Must be the same clock that Run passes to Offset. Being unscaled, it lets a shake play on at
    // any time scale.
    shake_.Start(runtime_.time().unscaledTime(), isShort);
}

void DesktopLoop::HandleKey(SDL_Keycode key) {
    auto call = [](const std::function<void()>& f) {
        if (f)
            f();
    };
    switch (key) {
        case SDLK_ESCAPE:
            call(hooks_.back);
            return;
        case SDLK_F11:
            window_.ToggleFullscreen();
            return;
        case SDLK_PRINTSCREEN:
            // Only a request: the pixels are read in Run, once the next frame has been drawn.
            saveFrame_ = true;
            return;
        default:
            break;
    }
    if (!options_.development)
        return;
    if (key == SDLK_F12) {
        overlay_.visible = !overlay_.visible;
        return;
    }
    // SDL numbers F1 to F12 in a row.
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        // Hooks are keyed by the number on the key: F1 gives 0 + 1 = 1, F10 gives 9 + 1 = 10.
        const auto hook = hooks_.developmentKeys.find(static_cast<int>(key - SDLK_F1) + 1);
        if (hook != hooks_.developmentKeys.end())
            call(hook->second);
    }
}

void DesktopLoop::HandleEvent(const SDL_Event& e, bool& quit) {
    std::vector<PointerEvent> pointer;
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                SyncScreen();
            // A drag cut short by another window ends where it was.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                pointers_.ReleaseAll(pointer);
            // Leaves the switch instead of returning, so that the releases gathered on focus loss
            // still reach the event system below.
            break;
        case SDL_KEYDOWN:
            // Holding a key sends repeats; skipping them keeps a held F11 from flipping fullscreen
            // over and over.
            if (!e.key.repeat)
                HandleKey(e.key.keysym.sym);
            return;
        default:
            pointers_.Translate(e, pointer);
            break;
    }
    EventSystem& events = runtime_.Get<EventSystem>();
    for (const PointerEvent& p : pointer) {
        switch (p.kind) {
            case PointerEvent::Kind::Down:
                events.PointerDown(p.position, p.pointerId);
                break;
            case PointerEvent::Kind::Move:
                events.PointerMove(p.position, p.pointerId);
                break;
            case PointerEvent::Kind::Up:
                events.PointerUp(p.position, p.pointerId);
                break;
        }
    }
}

int DesktopLoop::Run() {
    using Clock = std::chrono::steady_clock;
    const bool screenshot = !options_.screenshot.empty();
    const auto start = Clock::now();
    auto last = start;
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            HandleEvent(e, quit);
        if (quit)
            break;

        auto now = Clock::now();
        // Runs from one turn to the next, so it includes the drawing, the swap and any waiting of
        // the turn before. The figures take this unclamped value, once the warm-up is over.
        double real = std::chrono::duration<double>(now - last).count();
        last = now;
        if (std::chrono::duration<double>(now - start).count() > kWarmUpSeconds)
            frameMs_.push_back(real * 1000.0);
        // A stall (a dragged window, a debugger) is clamped, not caught up on.
        float step =
            screenshot ? kScreenshotFrame : static_cast<float>(std::min<double>(real, Time::kMaxFrame));
        // Sums the steps, not real time. In screenshot mode each step is 1/60 second, so a
        // screenshot after 2 seconds comes at about frame 120 however fast the machine is.
        loopSeconds_ += step;
        if (hooks_.beforeFrame)
            hooks_.beforeFrame(step);
        // While paused the runtime does not advance; only the UI's pointer phase runs, and drawing
        // goes on below.
        if (AppLifecycle::isPaused())
            runtime_.Get<EventSystem>().OnPointerPhase();
        else
            runtime_.Frame(step);
        // A quit asked for during the frame ends the loop before anything more is drawn.
        if (Application::quitRequested())
            break;

        const double gameTime = runtime_.time().unscaledTime();
        renderer_.Draw(runtime_, width_, height_, shake_.Offset(gameTime),
                       overlay_.visible ? overlay_.Lines() : std::vector<std::string>{});
        // The small allowance covers rounding in the summed steps, which could otherwise put the
        // shot one frame late.
        if (screenshot && loopSeconds_ + 1e-6 >= options_.screenshotAfter) {
            // Read before the swap, as the content of the back buffer is not guaranteed after it.
            std::vector<uint8_t> pixels = FrameRenderer::ReadPixels(width_, height_);
            if (hooks_.onScreenshot)
                hooks_.onScreenshot();
            // Status 2 reports that the image could not be written; the other ways out of the loop
            // return 0.
            return WritePng(options_.screenshot, width_, height_, pixels, &error_) ? 0 : 2;
        }
        if (saveFrame_) {
            saveFrame_ = false;
            std::string file = "velmora-" + std::to_string(runtime_.time().frameCount()) + ".png", error;
            if (WritePng(file, width_, height_, FrameRenderer::ReadPixels(width_, height_), &error))
                std::fprintf(stderr, "velmora: saved the frame as %s\n", file.c_str());
            else
                std::fprintf(stderr, "velmora: %s\n", error.c_str());
        }
        if (hooks_.onFrame)
            hooks_.onFrame(gameTime);
        window_.Swap();
        // Comes after the swap, so the hook runs when the first frame has been handed to the
        // window.
        if (!swapped_) {
            swapped_ = true;
            if (hooks_.onFirstFrame)
                hooks_.onFirstFrame();
            if (options_.stopAtFirstFrame)
                break;
        }
        // Where vsync does not hold the frame (a virtual display, a driver
        // without it), wait out the rest of a 60 Hz frame instead of spinning.
        if (options_.frameCap > 0) {
            // Counted from the top of this turn. At a cap of 60 a frame lasts 16.67 ms; with 10 ms
            // spent, the remaining 6.67 is cut to a 6 ms delay. Less than 1 ms left would be cut
            // to 0, so no wait is made.
            double spent = std::chrono::duration<double>(Clock::now() - now).count();
            double frame = 1.0 / options_.frameCap;
            if (spent < frame - 0.001)
                SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
        }
        // A minimised window has no vsync to wait on; do not spin.
        if (SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_MINIMIZED)
            SDL_Delay(20);
        // An exitAfter of 0 sets no time limit.
        if (options_.exitAfter > 0 &&
            std::chrono::duration<double>(Clock::now() - start).count() >= options_.exitAfter)
            break;
    }
    return 0;
}

FrameFigures DesktopLoop::Figures() const {
    FrameFigures f;
    // With no samples, size() - 1 would wrap round and back() would have no element to return.
    if (frameMs_.empty())
        return f;
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        // The fraction is cut off, so the lower neighbour is taken without interpolation: with 10
        // samples, 0.95 * 9 = 8.55 picks index 8.
        return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
    };
    f.frames = static_cast<long>(sorted.size());
    f.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    f.p50Ms = at(0.5);
    f.p95Ms = at(0.95);
    f.maxMs = sorted.back();
    // Derived from the mean: 20 ms gives 50 frames per second. A mean of 0 gives 0 instead of a
    // division by zero.
    f.framesPerSecond = f.meanMs > 0 ? 1000.0 / f.meanMs : 0;
    return f;
}

}  // namespace velmora::desktop
