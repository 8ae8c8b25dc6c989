#pragma once
// Loading the ad units file:
//
//   {"Init_RAM": 1024,
//    "interstitial": {"units": ["...", "...", "..."], "floorUnit": "...", "RAM_CHECK": 1024},
//    "rewarded": {"units": ["..."], "RAM_CHECK": 1024},
//    "rewardedInterstitial": {"units": ["..."], "RAM_CHECK": 1024},
//    "appOpen": {"units": ["...", "..."], "RAM_CHECK": 1024},
//    "banner": {"units": ["..."], "RAM_CHECK": 1024, "position": "Bottom"},
//    "adaptiveBanner": {...}, "rectBanner": {...}}
//
// A banner's position is one of Top, Bottom, TopLeft, TopRight, BottomLeft,
// BottomRight and Center.
//
// Every list needs at least one unit and every unit a non-empty name; the
// thresholds are megabytes, 0 or more. A file with any fault is refused with all of them.

#include <string>
#include <string_view>

#include "ads/ad_settings.h"

namespace velmora::content {

// Throw LoadError.
AdSettings LoadAdSettings(const std::string& file);
AdSettings ParseAdSettings(std::string_view text, const std::string& file);

}  // namespace velmora::content
