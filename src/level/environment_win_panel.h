#pragma once
// The environment's own win panel: a world-space canvas above the lot with the
// coins of the win, the spot where the win coins gather, and the buttons the
// player presses in the win stage.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace velmora {

class CanvasGroup;
class GameObject;
class Text;
class Transform;
struct Level;

class EnvironmentWinPanel : public Behaviour {
  public:
    static constexpr float kFadeDuration = 0.5f;

    // Authored on the environment template.
    GameObject* winCanvas = nullptr;       // the world-space canvas
    CanvasGroup* canvasGroup = nullptr;    // on the canvas; fades it
    Transform* coinGatherPoint = nullptr;  // where the coins of the rain gather
    Transform* coinIcon = nullptr;         // popped by BounceCoin
    Text* coinsText = nullptr;             // " +" and the amount, once counted

    // Shows the win canvas over the lot of `level`.
    void Show(const Level& level);
    // Activates the canvas, fades it in over 0.5 s and has the environment count its coins.
    void ShowCoinsPanel();
    // Writes " +" and the amount into the coin text and adds the amount to "totalcash".
    void SetCoinsAmount(int amount);
    void BounceCoin();
    // Fades the canvas out over 0.5 s, then deactivates it.
    void HideWinCanvas();
    Vec3 CoinGatherPoint() const;
    // A coin of the rain has landed: opens the in-game complete panel.
    void _ShowWinPanel();
    // Takes over the state of another environment's panel (a skin change).
    void InitFromRefference(const EnvironmentWinPanel& reference);
};

}  // namespace velmora
