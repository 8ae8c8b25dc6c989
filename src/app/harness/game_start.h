#pragma once
// The start-up that the headless run and the window share: where the saved
// progress lives, which asset files load, and how the play options set up a
// fresh install, the build type and the random generator.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/harness/headless_options.h"
#include "content/game_assets.h"

namespace velmora {
class Runtime;
}
namespace velmora::content {
class GameSession;
}

namespace velmora::harness {

// A start-up fault the player can mend (no data directory): exit status 2.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// --data-dir, else $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
std::filesystem::path DataDirectory(const HeadlessOptions& options);
// The assets the program was built with, unless the options name others.
std::string AssetsDirectory(const HeadlessOptions& options);
content::AssetFiles AssetFilesOf(const HeadlessOptions& options);
// --level on a fresh install, --development, --seed (else a seed from entropy,
// which it logs), the device (--offline, --memory), and, on the runtime's SDKs,
// the fill model of the assets changed by --ad-fill and --ad-latency and the
// data directory the analytics events go to.
void ApplyStartOptions(const HeadlessOptions& options, content::GameSession& session);
void ApplySdkOptions(const HeadlessOptions& options, const content::GameAssets& assets,
                     const std::filesystem::path& dataDirectory);
// Loads "Splash" and runs its first frame with `frame`. With --skip-splash the
// splash opens "Game" at once: frames run until it has started, and the game
// is put in play as the menu's play button leaves it (the start-up popup
// closed, the HUD on).
void StartFirstScene(Runtime& runtime, const HeadlessOptions& options, const std::function<void()>& frame);

}  // namespace velmora::harness
