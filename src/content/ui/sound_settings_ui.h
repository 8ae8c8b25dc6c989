#pragma once
// The sound block of the two settings screens (the menu's and the in-game one):
// the sound-volume and master-volume sliders, the music and vibration toggles,
// and the share button with the line that says what the share did. Each
// control sits on an object named as a script's `click` or `slider` finds it:
// "soundVolumeSlider", "volumeSlider", "MusicToggle", "VibrationToggle",
// "shareText". The block keeps its controls showing the stored settings, so a
// change made on one screen reads the same on the other.

namespace velmora {
class GameObject;
struct AppLinks;
}  // namespace velmora

namespace velmora::content::ui {

// Into the settings box, between `top` and `bottom` (reference units from the box's centre).
void BuildSoundSettings(GameObject& box, const AppLinks& links, float top, float bottom);

}  // namespace velmora::content::ui
