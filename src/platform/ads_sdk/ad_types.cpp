/*
 * Maps ad formats, error codes and app states to text through plain switches and comparisons that
 * keep no state.
 */
#include "platform/ads_sdk/ad_types.h"

namespace velmora::ads_sdk {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::RewardedInterstitial:
            return "RewardedInterstitial";
        case AdFormat::AppOpen:
            return "AppOpen";
    }
    // Reached only by a value outside the enum, since each enumerator returns above; with no
    // default label, compilers can warn when a new one is not handled.
    return "?";
}

std::string_view AdFormatTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case AdFormat::AppOpen:
            return "App open";
    }
    return "?";
}

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message;
}

// An unlisted code keeps its number but takes the internal error text: 42 reads "Code: 42,
// Message: Internal error." once it goes through ToString.
AdError MakeError(int code) {
    switch (code) {
        case ErrorCode::kInvalidRequest:
            return {code, "Invalid request."};
        case ErrorCode::kNetwork:
            return {code, "Network error."};
        case ErrorCode::kNoFill:
            return {code, "No fill."};
        case ErrorCode::kAdReused:
            return {code, "The ad has already been shown."};
        case ErrorCode::kAdAlreadyShowing:
            return {code, "Another full-screen ad is showing."};
        default:
            return {code, "Internal error."};
    }
}

// Any value other than Background reads as Foreground.
std::string_view AppStateName(AppState state) {
    return state == AppState::Background ? "Background" : "Foreground";
}

}  // namespace velmora::ads_sdk
