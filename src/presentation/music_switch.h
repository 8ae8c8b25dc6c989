#pragma once
// Music on or off, as the settings' toggle sets it: stored under "MusicMuted"
// (1 when off; absent reads on) and applied at once by muting the music sources,
// the audio sources on the objects that keep the music (RemoveDuplicateAudio).

namespace velmora::MusicSwitch {

inline constexpr const char kMusicMutedKey[] = "MusicMuted";

bool IsOn();
void SetOn(bool on);
// The stored choice applied to the music sources that exist now.
void Apply();

}  // namespace velmora::MusicSwitch
