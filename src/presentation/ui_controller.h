#pragma once
// The front door to the in-game screen: the level number, the replay button's
// slide, the HUD button group, the safe-area offset, and the black fade that
// opens the game scene. The HUD work itself is done by the in-game screen.

#include <functional>

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;
class GameUIController;
class Image;

class UIController : public Behaviour {
  public:
    static constexpr float kBlackFadeOut = 0.5f;
    static constexpr float kHiddenFade = 0.3f;

    static UIController* instance;
    // Pixels; -1 until first computed, then kept for the rest of the run.
    static float safeAreaTopOffset;

    // Authored on the scene object.
    Image* blackFadePanel = nullptr;
    Canvas* blackFadeCanvas = nullptr;
    GameUIController* gameUI = nullptr;

    static GameUIController& GameUI();
    // The in-game screen, or null in a scene without the HUD.
    static GameUIController* FindGameUI();

    static void SetLevel(int level);
    static void SetReplayButtonVisibility(bool isShown);
    static void SetSkipButtonVisibility(bool isShown);
    // Screen height minus safe-area height, in pixels; computed once.
    static float SafeAreaTopOffset();
    // Fades to black, runs `action`, fades back.
    static void DoHidden(std::function<void()> action);

    // Fades from black.
    void BlackFadeOut();

  protected:
    void Start() override;
};

}  // namespace velmora
