/*
 * Holds the state of one loaded ad and passes both kinds of Show to the SDK, which does the
 * showing.
 */
#include "platform/ads_sdk/full_screen_ad.h"

#include "platform/ads_sdk/ads_sdk.h"

namespace velmora::ads_sdk {

FullScreenAd::FullScreenAd(AdsSdk& sdk, AdFormat format, std::string unit, Reward reward)
    : sdk_(sdk), format_(format), unit_(std::move(unit)), reward_(std::move(reward)) {}

bool FullScreenAd::CanShowAd() const {
    // Asking is itself recorded, so each call adds a report.
    sdk_.Report(format_, "canShow", unit_);
    return !shown_ && !destroyed_;
}

void FullScreenAd::Show() {
    sdk_.Show(*this, nullptr);
}

void FullScreenAd::Show(std::function<void(const Reward&)> onReward) {
    sdk_.Show(*this, std::move(onReward));
}

void FullScreenAd::Destroy() {
    // A repeated call does nothing, so the destroy event is reported once.
    if (destroyed_)
        return;
    destroyed_ = true;
    sdk_.Report(format_, "destroy", unit_);
}

std::string FullScreenAd::GetResponseInfo() const {
    return "{ \"adapter\": \"simulated\", \"unit\": \"" + unit_ + "\" }";
}

}  // namespace velmora::ads_sdk
