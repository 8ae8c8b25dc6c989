/*
 * Picks the test unit that matches a full-screen ad format; a format outside the four cases gives
 * an empty string.
 */
#include "platform/ads_sdk/test_units.h"

namespace velmora::ads_sdk {

std::string TestUnitFor(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return kTestInterstitialUnit;
        case AdFormat::Rewarded:
            return kTestRewardedUnit;
        case AdFormat::RewardedInterstitial:
            return kTestRewardedInterstitialUnit;
        case AdFormat::AppOpen:
            return kTestAppOpenUnit;
    }
    return {};
}

}  // namespace velmora::ads_sdk
