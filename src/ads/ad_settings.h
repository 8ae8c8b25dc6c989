#pragma once
// The authored values of the ads layer: the memory the SDK's start-up needs,
// and for each full-screen format its unit identifiers and memory threshold.

#include <string>
#include <vector>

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
};

}  // namespace velmora
