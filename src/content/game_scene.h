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
// The game camera's pose before the camera controller frames a level: it looks
// down at 60 degrees over the middle of a large lot.
inline constexpr float kCameraFieldOfView = 60.0f;
inline constexpr float kCameraPitch = 60.0f;

// `assets` must outlive the runtime.
void RegisterGameScenes(Runtime& runtime, const GameAssets& assets);

}  // namespace velmora::content
