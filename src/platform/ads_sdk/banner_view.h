#pragma once
// A banner view: a strip or a rectangle of the screen that shows one ad at a
// time. It is created shown, loads ads on request (a load replaces the one in
// progress), can be hidden and shown again, and once destroyed does nothing.
// Its events are raised as the full-screen ads' are: on the main thread once
// the SDK is asked to.
//
// Sizes are density-independent units; a view's pixels follow the screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sdk/ad_types.h"
#include "platform/device/device_info.h"

namespace velmora::ads_sdk {

class AdsSdk;

// Where a view sits on the screen.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};
std::string_view AdPositionName(AdPosition position);

struct AdSize {
    // A width that asks for the whole width of the screen.
    static constexpr int FullWidth = -1;
    int width = 0;
    int height = 0;
    bool adaptive = false;
    bool operator==(const AdSize&) const = default;

    static AdSize MediumRectangle() { return {300, 250, false}; }
    // The anchored adaptive size for the screen's current orientation at
    // `width` units (FullWidth for the whole screen): as tall as the width
    // allows, 50 to 90 units, and never more than a sixth of the screen's height.
    static AdSize AnchoredAdaptive(int width);
};

// Pixels per unit: the screen's density, scaled down with a window smaller
// than the phone it stands for, as the rest of its picture is.
float PixelsPerUnit();

class BannerView {
  public:
    BannerView(std::string unit, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    const std::string& unit() const { return unit_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool hidden() const { return hidden_; }
    bool hasAd() const { return hasAd_; }
    bool destroyed() const { return sdk_ == nullptr; }
    // Shown, with an ad in it: what the player sees.
    bool onScreen() const { return !destroyed() && !hidden_ && hasAd_; }
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;
    // Where it sits, in screen pixels from the bottom left, inside the safe area.
    ScreenArea Frame() const;
    // Empty until an ad has loaded.
    std::string GetResponseInfo() const;

    // The viewer's part: a press on the ad.
    void Click();

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;

  private:
    friend class AdsSdk;

    // From the SDK, when load `generation` completes.
    void CompleteLoad(uint64_t generation, bool filled, const AdError& error);
    // The first time an ad is seen, it records its impression.
    void RecordImpressionIfSeen();
    void Report(std::string_view event) const;

    AdsSdk* sdk_;
    // Events queued for later frames hold it weakly: none runs once the view is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
    bool hasAd_ = false;
    bool impressionRecorded_ = false;
    uint64_t loadGeneration_ = 0;
    int adsLoaded_ = 0;
};

}  // namespace velmora::ads_sdk
