#pragma once
// The sounds and vibration patterns that the level core asks the kit's audio
// facility for.

namespace velmora::LevelAudio {

inline constexpr const char kBounceSpawn[] = "BounceSpawn";
inline constexpr const char kBounceHide[] = "BounceHide";
inline constexpr const char kLevelFinishVibration[] = "LevelFinish";

}  // namespace velmora::LevelAudio
