#pragma once
// The privacy policy as the player reads it, on the first-run privacy panel and
// on the menu's privacy screen. Lines are broken for a panel 760 units wide.

namespace velmora::content::ui {

inline constexpr const char kPrivacyPolicyText[] =
    "Velmora keeps your progress, coins and settings\n"
    "on this device only.\n"
    "\n"
    "The game shows ads, and the ad network may use\n"
    "an advertising identifier to choose them.\n"
    "It counts the levels you start, win and fail,\n"
    "without your name or contacts.\n"
    "\n"
    "You can read this policy again at any time\n"
    "from the menu's PRIVACY button.";

}  // namespace velmora::content::ui
