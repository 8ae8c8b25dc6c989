#pragma once
// Esc in the game's window: the back button of the screen on show.

namespace velmora {
class Button;
}

namespace velmora::desktop {

// Presses the first of the back buttons that is on screen, under no dialog, and
// can be pressed: it closes the popup or a menu screen, closes the settings,
// resumes a paused game, pauses a running one, or asks whether to exit. Returns the button pressed, or
// nullptr when the screen has none (a dialog's own buttons lead on from it).
Button* PressBack();

}  // namespace velmora::desktop
