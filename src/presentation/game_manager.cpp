/*
 * Shows one canvas at a time and ties some of the panels to the game clock. The public actions go
 * through SetGamePanelActive, which clears the screen before it enables a canvas, or through
 * ReloadScene. The static `instance` is set in Start and cleared on scene unload, so it is null
 * before and after that.
 */
#include "presentation/game_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/ui/canvas.h"

namespace velmora {

GameManager* GameManager::instance = nullptr;

namespace {
const bool kStaticsRegistered = Statics::OnSceneUnload([] { GameManager::instance = nullptr; });
}  // namespace

void GameManager::Start() {
    instance = this;
}

void GameManager::SetGamePanelActive(GamePanelType panelType, bool active) {
    // Everything goes off first, so a call with `active` false leaves the screen empty, except for
    // Pause, which brings the main canvas back. The list must hold valid canvases.
    for (Canvas* canvas : gamePanels)
        canvas->SetEnabled(false);
    switch (panelType) {
        case GamePanelType::Pause:
            gamePanels[kPauseCanvas]->SetEnabled(active);
            // Pausing stops the clock and resuming restarts it; the main canvas returns only once
            // time runs at 1.
            GameTime().SetTimeScale(active ? 0.0f : 1.0f);
            if (GameTime().timeScale() == 1)
                gamePanels[kMainCanvas]->SetEnabled(true);
            break;
        case GamePanelType::GameComplete:
            gamePanels[kCompleteCanvas]->SetEnabled(active);
            break;
        case GamePanelType::GameFail:
            gamePanels[kFailCanvas]->SetEnabled(active);
            break;
        case GamePanelType::Objective:
            gamePanels[kObjectiveCanvas]->SetEnabled(active);
            break;
        case GamePanelType::Main:
            gamePanels[kMainCanvas]->SetEnabled(active);
            break;
        case GamePanelType::None:
        case GamePanelType::GameOver:
            break;
    }
}

void GameManager::PauseGame() {
    SetGamePanelActive(GamePanelType::Pause, true);
}

void GameManager::ResumeGame() {
    SetGamePanelActive(GamePanelType::Pause, false);
}

void GameManager::ShowGameCompletePanel() {
    SetGamePanelActive(GamePanelType::GameComplete, true);
    GameTime().SetTimeScale(0);
}

void GameManager::HideGameCompletePanel() {
    SetGamePanelActive(GamePanelType::GameComplete, false);
    GameTime().SetTimeScale(1);
}

void GameManager::ShowGameFailPanel() {
    // Unlike the complete panel, the fail panel leaves the time scale as it is.
    SetGamePanelActive(GamePanelType::GameFail, true);
}

void GameManager::ShowMainPanel() {
    SetGamePanelActive(GamePanelType::Main, true);
}

void GameManager::ReloadScene() {
    // Undoes the 0 that pausing or completing the level leaves behind, before the active scene is
    // loaded again by name.
    GameTime().SetTimeScale(1);
    Runtime& runtime = gameObject().runtime();
    runtime.LoadScene(runtime.activeSceneName());
}

void GameManager::Restart() {
    ReloadScene();
}

void GameManager::Next() {
    ReloadScene();
}

void GameManager::Home() {
    ReloadScene();
}

}  // namespace velmora
