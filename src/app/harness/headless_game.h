#pragma once
// The whole game with no window, in this process, set up as `velmora play
// --headless` sets it up: the asset files, the saved progress of the data
// directory, a runtime with its screen, SDKs and autosave, and the scenes. The
// headless run drives it from a script; tests and benchmarks play it frame by
// frame.

#include <filesystem>
#include <memory>

#include "app/harness/headless_options.h"
#include "content/game_assets.h"
#include "content/game_session.h"
#include "platform/core/math.h"
#include "platform/core/runtime.h"

namespace velmora {
class MovableController;
}

namespace velmora::harness {

class HeadlessGame {
  public:
    // Loads and sets up everything, the start options and the SDKs included,
    // but starts no scene (throws the loaders' LoadError, or StartError for a
    // data directory that cannot be found).
    // `assets`, when given, stand for the options' asset files and outlive the game.
    explicit HeadlessGame(const HeadlessOptions& options, const content::GameAssets* assets = nullptr);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The first scene, as the options ask (StartFirstScene).
    void Start();

    // One frame of kFrameSeconds, unless the app is paused (in the background
    // or under a full-screen ad), when the game runs no frames, as on a phone.
    void Frame();
    // Presses on the roof of board car `car`, moves the finger kSwipeDistance
    // towards `direction` (screen pixels, y up) over kSwipeFrames frames and
    // releases. False, with nothing done, when no main camera sees the board.
    bool Swipe(MovableController& car, const Vec2& direction);

    Runtime& runtime() { return runtime_; }
    const content::GameAssets& assets() const { return *assets_; }
    content::GameSession& session() { return session_; }

  private:
    HeadlessOptions options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<content::GameAssets> loaded_;
    const content::GameAssets* assets_;
    content::GameSession session_;
    Runtime runtime_;
};

}  // namespace velmora::harness
