/*
 * Models a banner from creation to Destroy and works out its size and place on the screen. LoadAd
 * hands the request to the SDK with a generation number, and the SDK later calls CompleteLoad,
 * which accepts only the newest generation. An impression is recorded once per loaded ad, from
 * whichever of Show or CompleteLoad finds the banner on screen first. Handlers go through the
 * SDK's Raise and may run after the view is gone, so each closure carries a weak token to test
 * first.
 */
#include "platform/ads_sdk/banner_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ads_sdk/ads_sdk.h"
#include "platform/render/screen.h"

namespace velmora::ads_sdk {

namespace {

// These limits are in density-independent units, not pixels.
constexpr int kAdaptiveMinHeight = 50;
constexpr int kAdaptiveMaxHeight = 90;
// Of the width; a phone held upright gets about 60 units.
constexpr float kAdaptiveHeightPerWidth = 0.15f;
constexpr float kAdaptiveMaxScreenShare = 1.0f / 6.0f;

// What an impression earns on the simulated network.
const AdValue kImpressionValue{120, "USD"};

float ScreenUnitsWide() {
    return static_cast<float>(Screen::Current().width()) / PixelsPerUnit();
}

float ScreenUnitsHigh() {
    return static_cast<float>(Screen::Current().height()) / PixelsPerUnit();
}

}  // namespace

std::string_view AdPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "Top";
        case AdPosition::Bottom:
            return "Bottom";
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Center:
            return "Center";
    }
    return "?";
}

// One unit is one pixel at 160 dpi and two at 320. The fit factor shrinks units on a screen
// smaller than the default in either dimension; the 1.0 in the minimum stops it from enlarging
// them on a bigger one.
float PixelsPerUnit() {
    const Screen& screen = Screen::Current();
    const float fit = std::min({1.0f, static_cast<float>(screen.width()) / Screen::kDefaultWidth,
                                static_cast<float>(screen.height()) / Screen::kDefaultHeight});
    return screen.dpi() / 160.0f * fit;
}

// Height is 0.15 of the width, held between 50 and 90: a width of 400 gives 60, 320 gives 48
// raised to 50, and 700 gives 105 cut to 90.
AdSize AdSize::AnchoredAdaptive(int width) {
    const int wide = width == FullWidth ? static_cast<int>(std::floor(ScreenUnitsWide())) : width;
    int high = static_cast<int>(std::lround(wide * kAdaptiveHeightPerWidth));
    high = std::clamp(high, kAdaptiveMinHeight, kAdaptiveMaxHeight);
    // The share of the screen is applied last and may go below the minimum: on a screen 240 units
    // high the banner gets at most 40. The inner maximum keeps the height at 1 or more.
    high = std::min(high, std::max(1, static_cast<int>(ScreenUnitsHigh() * kAdaptiveMaxScreenShare)));
    // FullWidth is kept as a marker instead of the measured number, so GetWidthInPixels can return
    // the current screen width without rounding losses.
    return {width == FullWidth ? FullWidth : wide, high, true};
}

// The view binds to the SDK of the runtime current at construction and stays with it.
BannerView::BannerView(std::string unit, AdSize size, AdPosition position)
    : sdk_(&AdsSdk::Current()), unit_(std::move(unit)), size_(size), position_(position) {
    sdk_->AddBannerView(*this);
    Report("create");
}

// Destroy clears sdk_, so a view already destroyed is not removed a second time.
BannerView::~BannerView() {
    if (sdk_)
        sdk_->RemoveBannerView(*this);
}

void BannerView::LoadAd(const AdRequest&) {
    if (destroyed())
        return;
    Report("load");
    // Raising the generation makes the result of any earlier load stale.
    sdk_->LoadBanner(*this, ++loadGeneration_);
}

void BannerView::Show() {
    if (destroyed())
        return;
    Report("show");
    hidden_ = false;
    // Checked here as well as after a load, since showing and filling can come in either order.
    RecordImpressionIfSeen();
}

void BannerView::Hide() {
    if (destroyed())
        return;
    Report("hide");
    hidden_ = true;
}

void BannerView::Destroy() {
    if (destroyed())
        return;
    Report("destroy");
    // Reporting and removal both need sdk_, so it is cleared after them.
    sdk_->RemoveBannerView(*this);
    sdk_ = nullptr;
    // Closures hold only weak references to this token, so dropping it silences events that were
    // raised but have not run yet.
    alive_.reset();
}

float BannerView::GetWidthInPixels() const {
    if (size_.width == AdSize::FullWidth)
        return static_cast<float>(Screen::Current().width());
    return std::round(static_cast<float>(size_.width) * PixelsPerUnit());
}

float BannerView::GetHeightInPixels() const {
    return std::round(static_cast<float>(size_.height) * PixelsPerUnit());
}

// The banner is shrunk to fit the safe area and then placed inside it, with y growing upward. In a
// safe area starting at y 60 and 1800 high, a banner 120 high sits at y 1740 for the top
// positions, 60 for the bottom ones and 900 for the centre.
ScreenArea BannerView::Frame() const {
    const ScreenArea safe = DeviceInfo::SafeArea();
    const float w = std::min(GetWidthInPixels(), safe.width);
    const float h = std::min(GetHeightInPixels(), safe.height);
    const float left = safe.x, right = safe.x + safe.width - w, middle = safe.x + (safe.width - w) / 2;
    const float bottom = safe.y, top = safe.y + safe.height - h, centre = safe.y + (safe.height - h) / 2;
    switch (position_) {
        case AdPosition::Top:
            return {middle, top, w, h};
        case AdPosition::Bottom:
            return {middle, bottom, w, h};
        case AdPosition::TopLeft:
            return {left, top, w, h};
        case AdPosition::TopRight:
            return {right, top, w, h};
        case AdPosition::BottomLeft:
            return {left, bottom, w, h};
        case AdPosition::BottomRight:
            return {right, bottom, w, h};
        case AdPosition::Center:
            break;
    }
    return {middle, centre, w, h};
}

// Empty until a first ad has loaded; afterwards the "ad" number counts the loads that filled.
std::string BannerView::GetResponseInfo() const {
    if (!hasAd_)
        return {};
    return "{ \"adapter\": \"simulated\", \"unit\": \"" + unit_ +
           "\", \"ad\": " + std::to_string(adsLoaded_) + " }";
}

void BannerView::Click() {
    if (!onScreen())
        return;
    Report("clicked");
    sdk_->Raise([this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired() && OnAdClicked)
            OnAdClicked();
    });
}

void BannerView::CompleteLoad(uint64_t generation, bool filled, const AdError& error) {
    // If LoadAd was called twice, a result carrying the first generation is dropped here without
    // any event.
    if (destroyed() || generation != loadGeneration_)
        return;
    std::weak_ptr<int> alive = alive_;
    // A failed load leaves hasAd_ and the impression state alone, so an ad from an earlier load
    // stays in place.
    if (!filled) {
        Report("loadFailed");
        sdk_->Raise([this, alive, error] {
            if (!alive.expired() && OnBannerAdLoadFailed)
                OnBannerAdLoadFailed(error);
        });
        return;
    }
    hasAd_ = true;
    // Each newly filled ad may earn an impression of its own.
    impressionRecorded_ = false;
    adsLoaded_ += 1;
    Report("loaded");
    sdk_->Raise([this, alive] {
        if (!alive.expired() && OnBannerAdLoaded)
            OnBannerAdLoaded();
    });
    RecordImpressionIfSeen();
}

void BannerView::RecordImpressionIfSeen() {
    if (!onScreen() || impressionRecorded_)
        return;
    // Set before the handlers are raised, so one that calls Show again does not count the same ad
    // twice.
    impressionRecorded_ = true;
    Report("impression");
    Report("paid");
    sdk_->Raise([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired())
            return;
        if (OnAdImpressionRecorded)
            OnAdImpressionRecorded();
        // The handler may have let the view go.
        if (!alive.expired() && OnAdPaid)
            OnAdPaid(kImpressionValue);
    });
}

// Uses sdk_ without a check, so callers have to return early once the view is destroyed.
void BannerView::Report(std::string_view event) const {
    sdk_->ReportBanner(event, *this);
}

}  // namespace velmora::ads_sdk
