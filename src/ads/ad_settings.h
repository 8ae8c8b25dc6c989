#pragma once
// The authored values of the ads layer: the memory the SDK's start-up needs,
// and for each format its unit identifiers and memory threshold; for each
// banner also where it sits.

#include <string>
#include <vector>

#include "platform/ads_sdk/banner_view.h"

namespace velmora {

struct AdFormatSettings {
    std::vector<std::string> units;
    int RAM_CHECK = 0;
};

struct AdSettings {
    int Init_RAM = 0;
    AdFormatSettings interstitial;
    std::string interstitialFloorUnit;
    AdFormatSettings rewarded;
    AdFormatSettings rewardedInterstitial;
    AdFormatSettings appOpen;
    AdFormatSettings banner;
    ads_sdk::AdPosition bannerPosition = ads_sdk::AdPosition::Bottom;
    AdFormatSettings adaptiveBanner;
    ads_sdk::AdPosition adaptiveBannerPosition = ads_sdk::AdPosition::Top;
    AdFormatSettings rectBanner;
    ads_sdk::AdPosition rectBannerPosition = ads_sdk::AdPosition::Bottom;
};

}  // namespace velmora
