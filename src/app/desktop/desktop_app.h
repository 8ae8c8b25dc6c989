#pragma once
// `velmora play` with a window: the game set up as the headless harness sets it
// up (the same play options: --levels, --level, --seed, --data-dir,
// --development), shown in a window, played with the mouse or a touch screen,
// heard through the sound card. Without a display it says so and plays the
// harness's short headless demo instead.

#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace velmora {
class LoadError;
class Runtime;
}  // namespace velmora
namespace velmora::harness {
struct HeadlessOptions;
}

namespace velmora::desktop {

class AdOverlay;
class BannerOverlay;
class DesktopLoop;
class DesktopWindow;
class FrameRenderer;

struct DesktopOptions {
    // WxH in window units; empty: portrait, 85% of the display's usable height.
    std::string window;
    bool fullscreen = false;
    bool noVsync = false;
    float volume = 1.0f;
    // Write the frame as a PNG after `after` seconds of game time, then exit.
    std::string screenshot;
    double after = 3.0;
    // Print where the camera shows the lot's centre and each car, and what is
    // drawn there, as a JSON line: when the screenshot is taken, or once after
    // `after` seconds of game time.
    bool probe = false;
    // Stop after this many seconds of real time (0: when the window closes).
    double exitAfter = 0;
    // At exit, print the harness's state line and the frame-time figures.
    bool stateAtExit = false;
    bool frameFigures = false;
    // Exit once the first frame is in the window, printing how long the start took.
    bool firstFrame = false;
};

// The game set up in its window: assets, saved progress, runtime, renderer,
// sound and the window loop, with the first scene started. RunDesktop runs it;
// the frame benchmark steps it.
class DesktopGame {
  public:
    // Throws LoadError for a data file that does not load, and
    // std::runtime_error for a bad option or a window that does not open.
    DesktopGame(const DesktopOptions& options, const harness::HeadlessOptions& game);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    Runtime& runtime();
    DesktopWindow& window();
    AdOverlay& adOverlay();
    BannerOverlay& bannerOverlay();
    FrameRenderer& renderer();
    DesktopLoop& loop();

    // One frame of `seconds` of game time, drawn and finished on the GPU, with
    // no window events and no swap: what a frame costs.
    void Step(float seconds);

    // Why the level pack, loaded while the splash shows, did not load (the run
    // then ends before "Game" is built); null while it loads and once it has.
    const LoadError* levelPackFault() const;

  private:
    struct Subsystems;
    std::unique_ptr<Subsystems> subsystems_;
};

// Adds --window, --fullscreen, --no-vsync, --volume, --screenshot, --after,
// --probe, --exit-after, --state-at-exit, --frame-figures and --first-frame to
// `play`.
void AddDesktopOptions(CLI::App* play, DesktopOptions& options);

// Exit status: 0; 2 for a bad option, a data file that does not load or a
// screenshot that cannot be written; 1 when a display is there but no window
// opens on it.
int RunDesktop(const DesktopOptions& options, const harness::HeadlessOptions& game);

}  // namespace velmora::desktop
