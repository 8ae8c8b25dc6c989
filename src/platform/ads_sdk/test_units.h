#pragma once
// The SDK's published test unit identifiers: requests for them always come from
// the test inventory, whatever the build.

#include <string>

#include "platform/ads_sdk/ad_types.h"

namespace velmora::ads_sdk {

inline constexpr const char kTestInterstitialUnit[] = "sim-test-unit/interstitial-7731";
inline constexpr const char kTestRewardedUnit[] = "sim-test-unit/rewarded-7732";
inline constexpr const char kTestRewardedInterstitialUnit[] = "sim-test-unit/rewarded-interstitial-7733";
inline constexpr const char kTestAppOpenUnit[] = "sim-test-unit/app-open-7734";
// Every banner size, adaptive or fixed.
inline constexpr const char kTestBannerUnit[] = "sim-test-unit/banner-7735";

std::string TestUnitFor(AdFormat format);

}  // namespace velmora::ads_sdk
