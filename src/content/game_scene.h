#pragma once
// The two scenes of the game, in build order: "Splash", which opens "Game", and
// "Game", the scene of play.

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
};

// `assets` must outlive the runtime.
void RegisterGameScenes(Runtime& runtime, const GameAssets& assets, SceneOptions options = {});

}  // namespace velmora::content
