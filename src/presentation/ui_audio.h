#pragma once
// The sounds the in-game screen asks the kit's audio facility for.

namespace velmora::UiAudio {

inline constexpr const char kButtonClick[] = "ButtonClick";

// The click of a panel button.
void PlayButtonAudio();

}  // namespace velmora::UiAudio
