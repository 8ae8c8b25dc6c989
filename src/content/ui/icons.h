/*
 * Names single code points of the icon font as null-terminated strings, so a screen can pass a
 * glyph wherever it would pass text. Each constant is an inline constexpr array, shared by all the
 * sources that include the header. The names carry no drawing information: size and colour come
 * from the code that places the glyph. The list at the end repeats the constants by hand, so a
 * glyph added above must be added there too or the font check misses it.
 */
#pragma once
// The glyphs of the bundled icon font that the screens use, as UTF-8.

namespace velmora::content::ui::icon {

// These code points lie in Unicode's private use area, so only a font that assigns them a picture
// can draw them. Each takes three bytes in UTF-8: U+E034 becomes EE 80 B4, and with the terminator
// the array holds four.
inline constexpr const char kPause[] = "\uE034";
inline constexpr const char kPlay[] = "\uE037";
inline constexpr const char kSettings[] = "\uE8B8";
inline constexpr const char kReplay[] = "\uE042";
inline constexpr const char kSkip[] = "\uE044";
inline constexpr const char kHome[] = "\uE88A";
inline constexpr const char kNext[] = "\uE409";
inline constexpr const char kCoin[] = "\uE263";
inline constexpr const char kSoundOn[] = "\uE050";
inline constexpr const char kSoundOff[] = "\uE04F";
inline constexpr const char kMusic[] = "\uE405";
inline constexpr const char kMusicOff[] = "\uE440";
inline constexpr const char kVibration[] = "\uE62D";
inline constexpr const char kLock[] = "\uE897";
inline constexpr const char kPointingHand[] = "\uE913";
inline constexpr const char kClose[] = "\uE5CD";
inline constexpr const char kStar[] = "\uE838";
inline constexpr const char kArrowLeft[] = "\uE5C4";
inline constexpr const char kArrowUp[] = "\uE5D8";
inline constexpr const char kArrowRight[] = "\uE5C8";
inline constexpr const char kArrowDown[] = "\uE5DB";
inline constexpr const char kHint[] = "\uE90F";
inline constexpr const char kShield[] = "\uE32A";
inline constexpr const char kClearObstacles[] = "\uE16C";
inline constexpr const char kGift[] = "\uE8F6";
inline constexpr const char kStore[] = "\uE8D1";
inline constexpr const char kVideo[] = "\uE04B";
inline constexpr const char kCar[] = "\uE531";
inline constexpr const char kPerson[] = "\uE7FD";
inline constexpr const char kLandscape[] = "\uE3F7";
inline constexpr const char kCloud[] = "\uE2BD";
inline constexpr const char kCheck[] = "\uE5CA";
inline constexpr const char kWheel[] = "\uE863";
inline constexpr const char kTimer[] = "\uE425";

// Every glyph above, for checking that the font has them.
inline constexpr const char* kAll[] = {
    kPause,    kPlay,       kSettings,  kReplay,    kSkip,   kHome,           kNext,  kCoin,  kSoundOn,
    kSoundOff, kMusic,      kMusicOff,  kVibration, kLock,   kPointingHand,   kClose, kStar,  kArrowLeft,
    kArrowUp,  kArrowRight, kArrowDown, kHint,      kShield, kClearObstacles, kGift,  kStore, kVideo,
    kCar,      kPerson,     kLandscape, kCloud,     kCheck,  kWheel,          kTimer,
};

}  // namespace velmora::content::ui::icon
