#pragma once
// Resets of the game's static state. Game code registers a reset for its
// statics; scene unloads and test fixtures run them so that no state leaks
// from one scene, or one test, into the next.
//
//   static const bool registered = velmora::Statics::OnSceneUnload([] { instance = nullptr; });

#include <functional>

namespace velmora::Statics {

// Statics that belong to a scene: reset when any scene is unloaded and when a runtime ends.
bool OnSceneUnload(std::function<void()> reset);
// Statics that outlive scenes (objects kept across scene loads): reset only when a runtime ends.
bool OnRuntimeEnd(std::function<void()> reset);

void ResetSceneStatics();
void ResetAll();

}  // namespace velmora::Statics
