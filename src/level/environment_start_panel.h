#pragma once
// The environment's start panel: the title image and the tap-to-play text shown
// over the empty lot until play begins.

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;
struct Level;

class EnvironmentStartPanel : public Behaviour {
  public:
    // Authored on the environment template: the world-space canvas of the panel.
    GameObject* startCanvas = nullptr;

    void Init(const Level& level);
    void Show();
    // Fades the panel out over `duration` seconds, then hides it.
    void FadeOut(float duration);
    void InitFromRefference(const EnvironmentStartPanel& reference);
};

}  // namespace velmora
