#pragma once
// Runs a runtime in the window: window events to pointer events and keys, the
// runtime's frame on real time, the frame drawn, the picture swapped in; until
// the window closes, the game asks to quit, a time limit passes or a
// screenshot is taken (or, when asked, the first frame is in).
//
// Keys: Esc `back`, F11 full screen, Print saves the frame as
// velmora-<frame>.png in the working directory; in development builds F1 to
// F10 call the `developmentKeys` given for them and F12 shows the log overlay.
//
// While the app is paused (a full-screen ad covers it) the game runs no frames,
// as on a phone: the picture stays, and presses reach only the UI over it.
//
// With a screenshot asked for, frames are exactly 1/60 s, so the picture after
// S seconds is the same on a fast and a slow machine.

#include <functional>
#include <map>
#include <string>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/log_overlay.h"
#include "platform/desktop/pointer_input.h"
#include "platform/desktop/view_shake.h"

namespace velmora {
class Runtime;
}

namespace velmora::desktop {

struct LoopOptions {
    // Write the frame after `screenshotAfter` seconds of the loop's frames, then stop.
    std::string screenshot;
    double screenshotAfter = 0;
    // Stop after this many seconds of real time; 0: run until the window closes.
    double exitAfter = 0;
    bool development = false;
    // Frames a second at most (0: no cap, for measuring).
    double frameCap = 60;
    // Stop once the first frame is in the window (for timing the start).
    bool stopAtFirstFrame = false;
};

// What the keys and the moments of the loop do in the game; empty ones do nothing.
struct DesktopHooks {
    std::function<void()> back;
    // In development builds, by function key number: 1 for F1, up to 10.
    std::map<int, std::function<void()>> developmentKeys;
    // Before each frame, with its real seconds, whether the game runs or is paused.
    std::function<void(double)> beforeFrame;
    // Just before the screenshot is written (the picture is already read).
    std::function<void()> onScreenshot;
    // After each frame has been drawn, with the runtime's unscaled time.
    std::function<void(double)> onFrame;
    // Once, just after the first frame has been swapped into the window.
    std::function<void()> onFirstFrame;
};

struct FrameFigures {
    long frames = 0;
    double meanMs = 0, p50Ms = 0, p95Ms = 0, maxMs = 0;
    double framesPerSecond = 0;
};

class DesktopLoop {
  public:
    DesktopLoop(Runtime& runtime, DesktopWindow& window, FrameRenderer& renderer, LoopOptions options,
                DesktopHooks hooks);

    // The screen the runtime sees is the window's drawable, from now on.
    void SyncScreen();
    // Returns the exit status: 0, or 2 when the screenshot cannot be written
    // (error() says why).
    int Run();
    const std::string& error() const { return error_; }

    // A vibration shown as a shake of the view.
    void Shake(bool isShort);
    LogOverlay& overlay() { return overlay_; }
    // Frame times after the first second (the start-up's frames are not typical).
    FrameFigures Figures() const;

  private:
    void HandleEvent(const SDL_Event& e, bool& quit);
    void HandleKey(SDL_Keycode key);

    Runtime& runtime_;
    DesktopWindow& window_;
    FrameRenderer& renderer_;
    LoopOptions options_;
    DesktopHooks hooks_;
    PointerInput pointers_;
    ViewShake shake_;
    LogOverlay overlay_;
    int width_ = 1, height_ = 1;
    std::vector<double> frameMs_;
    double loopSeconds_ = 0;
    std::string error_;
    bool saveFrame_ = false;
    bool swapped_ = false;
};

}  // namespace velmora::desktop
