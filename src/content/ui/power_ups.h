#pragma once
// The HUD's power-ups: the shield, the hurdle removal with its countdown, the
// timed gift offer, their badges, the gift's popup and the blocker that covers
// the HUD buttons while a car drives out.

namespace velmora {
class GameObject;
class GameUIController;
}  // namespace velmora

namespace velmora::content::ui {

// Builds them on the HUD canvas `hud` and wires them into `screen`. The HUD's
// own buttons must exist already: the blocker covers them.
void BuildPowerUps(GameObject& hud, GameUIController& screen);

}  // namespace velmora::content::ui
