#pragma once
// The environment's world-space panels, built with the UI kit: the start panel
// (the game's name and the call to play, over the empty lot) and the win panel
// (the coins of the win, the spot the coin rain gathers at, the x3 button).
// Their buttons are pressed through colliders on the world-space button layer,
// which the touch input's ray finds.

namespace velmora {
class EnvironmentStartPanel;
class EnvironmentWinPanel;
class GameObject;
}  // namespace velmora

namespace velmora::content {

void BuildStartPanel(GameObject& environment, EnvironmentStartPanel& panel);
void BuildWinPanel(GameObject& environment, EnvironmentWinPanel& panel);

}  // namespace velmora::content
