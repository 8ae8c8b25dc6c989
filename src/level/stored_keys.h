#pragma once
// The plain keys of the preference store, as the game writes them. Keys marked
// "prefix" are followed by an index in decimal ("Character_Unlocked" + "3").
// The typed settings (CurrentLevelID, ...) live in the settings store instead.

namespace velmora::StoredKeys {

inline constexpr const char kTotalCash[] = "totalcash";
inline constexpr const char kActiveLevel[] = "activelevel";
inline constexpr const char kLevelCount[] = "levelcount";
inline constexpr const char kIsTrigger[] = "istrigger";
inline constexpr const char kBlockTouch[] = "blocktouch";
inline constexpr const char kPathSave[] = "pathsave";
inline constexpr const char kEnvId[] = "envid";
inline constexpr const char kShieldActivated[] = "Shield_Activated";
inline constexpr const char kExtraShields[] = "Extra_Shields";
inline constexpr const char kExtraRemoveHurdles[] = "Extra_RemoveHurdles";
inline constexpr const char kHurdlesCount[] = "Hurdles_Count";
inline constexpr const char kIsGameOver[] = "isgameover";
inline constexpr const char kCharacter[] = "character";
inline constexpr const char kCharcterIndex[] = "Charcter_Index";
inline constexpr const char kCharacterUnlockedPrefix[] = "Character_Unlocked";  // prefix
inline constexpr const char kSmokeIndex[] = "Smoke_Index";
inline constexpr const char kSmokeUnlockedPrefix[] = "Smoke_Unlocked";  // prefix
inline constexpr const char kDustColour[] = "dust_Colour";
inline constexpr const char kMyRewardKey[] = "MY_REWARD_KEY";
inline constexpr const char kHighlight[] = "highlight";
inline constexpr const char kSelectedEnv[] = "selectedenv";
inline constexpr const char kSelectedModePrefix[] = "selectedmode";  // prefix
inline constexpr const char kSplash[] = "splash";
inline constexpr const char kAcceptPolicy[] = "ACCEPT_POLICY";
inline constexpr const char kSoundVolume[] = "SoundVolume";  // float
inline constexpr const char kIsOnce[] = "isonce";
inline constexpr const char kVolume[] = "Volume";  // float

}  // namespace velmora::StoredKeys
