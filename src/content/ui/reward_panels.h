#pragma once
// The reward panels of the in-game screen: the win dialog with its doubling
// and its bonus video, the fail offer with its continue video and its
// miss-out, the level-complete canvas's bonus, and the slide multiplier.

namespace velmora {
class Canvas;
class GameObject;
class GameUIController;
class Runtime;
}  // namespace velmora

namespace velmora::content::ui {

void BuildWinDialog(Runtime& runtime, GameUIController& screen);
void BuildFailOffer(Runtime& runtime, GameUIController& screen);
// The bonus strip of the level-complete canvas, in its dialog box.
void AddCompleteBonus(Canvas& canvas, GameObject& box);
void BuildMultiplierCanvas(Runtime& runtime, GameUIController& screen);

}  // namespace velmora::content::ui
