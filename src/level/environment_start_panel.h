#pragma once
// The environment's start panel: the title image and the tap-to-play text shown
// over the empty lot until play begins.

#include "level/cell.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace velmora {

class CanvasGroup;
class GameObject;
struct Level;

class EnvironmentStartPanel : public Behaviour {
  public:
    // Authored on the environment template: the world-space canvas of the panel.
    GameObject* startCanvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    // Places the panel over the lot of `level`, fully shown.
    void Init(const Level& level);
    // Activates the panel as it stands (a panel faded out stays clear).
    void Show();
    // Fades the panel out over `duration` seconds, then deactivates it.
    void FadeOut(float duration);
    void InitFromRefference(const EnvironmentStartPanel& reference);

    // Where a panel stands over a lot of `size` (columns, rows).
    static Vec3 PanelPosition(Vec2i size);
};

}  // namespace velmora
