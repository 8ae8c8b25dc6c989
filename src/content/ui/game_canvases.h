#pragma once
// The screen-space canvases of the Game scene and the wiring of their buttons
// to the in-game screen.

namespace velmora {
class GameUIController;
class Runtime;
class TutorialController;
class UIController;
}  // namespace velmora

namespace velmora::content::ui {

// The five in-game canvases, the win dialog and the fail offer, into `screen`.
void BuildGamePanels(Runtime& runtime, GameUIController& screen);
// The full-screen black of the scene's opening fade, into `front`.
void BuildBlackFade(Runtime& runtime, UIController& front);
// The tutorial's overlay with its pointer hand, into `tutorial`.
void BuildTutorialCanvas(Runtime& runtime, TutorialController& tutorial);

}  // namespace velmora::content::ui
