#pragma once
// A self-contained panel switcher (main, pause, fail, complete, objective
// canvases) with scene-reload actions, for scenes that use it instead of the
// in-game screen.

#include <vector>

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;

class GameManager : public Behaviour {
  public:
    enum class GamePanelType {
        None = 0,
        Pause = 1,
        GameOver = 2,
        GameComplete = 3,
        GameFail = 4,
        Objective = 5,
        Main = 6
    };

    static constexpr int kMainCanvas = 0;
    static constexpr int kPauseCanvas = 1;
    static constexpr int kFailCanvas = 2;
    static constexpr int kCompleteCanvas = 3;
    static constexpr int kObjectiveCanvas = 4;

    static GameManager* instance;

    // Authored on the scene object: at least five, in the order of the indices above.
    std::vector<Canvas*> gamePanels;
    int currentLevel = 0;
    int maxLevel = 0;

    void SetGamePanelActive(GamePanelType panelType, bool active);
    void PauseGame();
    void ResumeGame();
    void ShowGameCompletePanel();
    void HideGameCompletePanel();
    void ShowGameFailPanel();
    void ShowMainPanel();
    void Restart();
    void Next();
    void Home();

  protected:
    void Start() override;

  private:
    void ReloadScene();
};

}  // namespace velmora
