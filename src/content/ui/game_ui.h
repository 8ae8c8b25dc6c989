#pragma once
// The camera and the screen of the Game scene, built in code: the game camera
// with its controller and weather effects; the in-game canvases (gameplay HUD,
// pause, level failed, level complete, settings), the win dialog and the fail
// offer, the black fade and the tutorial canvas, with their controllers; and
// the pedestrian groups of the levels. Buttons sit on objects named as the
// in-game screen names them, so that a script's `click NAME` reaches them.

namespace velmora {
class Runtime;
struct LevelDatabase;
}  // namespace velmora

namespace velmora::content {

// Builds it all into the scene being built. Call it before the game controller
// is created: the game controller frames its first level with the camera and
// writes its number into the HUD when it starts. `levels` must outlive the scene.
void BuildGameUi(Runtime& runtime, const LevelDatabase& levels);

}  // namespace velmora::content
