#pragma once
// The plain values the ads SDK hands to its users: formats, errors, paid
// values, rewards, the start-up status and the app's state.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velmora::ads_sdk {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// "Interstitial", "Rewarded", "RewardedInterstitial", "AppOpen".
std::string_view AdFormatName(AdFormat format);
// The words a viewer reads on the ad: "Interstitial", "Rewarded", "Rewarded interstitial", "App open".
std::string_view AdFormatTitle(AdFormat format);
// Ads whose show takes a reward handler.
bool IsRewarded(AdFormat format);

// Error codes, as loads and shows report them.
namespace ErrorCode {
inline constexpr int kInternal = 0;
inline constexpr int kInvalidRequest = 1;
inline constexpr int kNetwork = 2;
inline constexpr int kNoFill = 3;
inline constexpr int kAdReused = 4;
inline constexpr int kAdAlreadyShowing = 5;
}  // namespace ErrorCode

struct AdError {
    int code = ErrorCode::kInternal;
    std::string message;
    // "Code: 3, Message: No fill."
    std::string ToString() const;
};

// A known message for each code.
AdError MakeError(int code);

// What an impression earned, in millionths of the currency's unit.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    double amount = 0;
    std::string type;
};

// Start-up status: each ad source and its state.
struct InitializationStatus {
    std::map<std::string, std::string> adapters;
};

enum class AppState { Background = 0, Foreground = 1 };
std::string_view AppStateName(AppState state);

// A request with no targeting.
struct AdRequest {};

enum class ScreenOrientation { Portrait, Landscape };

}  // namespace velmora::ads_sdk
