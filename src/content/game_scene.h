#pragma once
// The two scenes of the game, in build order: "Splash", which opens "Game", and
// "Game", the scene of play.

#include <functional>

namespace velmora {
class Runtime;
}

namespace velmora::content {

struct GameAssets;

inline constexpr const char kSplashScene[] = "Splash";
inline constexpr const char kGameScene[] = "Game";

struct SceneOptions {
    // "Splash" opens "Game" at once, without the privacy gate and the loading bar.
    bool skipSplash = false;
    // Asked before "Game" is built, where the assets may still be loading: it
    // waits for them and says whether they are there (if not, "Game" stays empty).
    std::function<bool()> assetsReady;
};

// `assets` must outlive the runtime.
void RegisterGameScenes(Runtime& runtime, const GameAssets& assets, SceneOptions options = {});

}  // namespace velmora::content
