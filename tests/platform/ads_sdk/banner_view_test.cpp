// Banner views from the SDK user's side: sizes and places on screens of
// several shapes, loads by the fill model, what is on screen, and events.

#include "platform/ads_sdk/banner_view.h"

#include <gtest/gtest.h>

#include "platform/ads_sdk/ads_sdk.h"
#include "platform/render/screen.h"
#include "support/runtime_fixture.h"

namespace velmora::ads_sdk {
namespace {

class BannerViewTest : public testing::RuntimeFixture {
  protected:
    AdsSdk& sdk() { return runtime->Get<AdsSdk>(); }
    void SetScreen(int w, int h) { runtime->Get<Screen>().SetSize(w, h); }
    // Turns each SDK call into one line of format, event, unit and position, so a test can compare
    // the whole sequence at once. Calls made before this are not in the record.
    void Record() {
        sdk().AddCallListener([this](const AdsSdk::Call& c) {
            record.push_back(c.format + " " + c.event + " " + c.unit + " " + c.position);
        });
    }
    std::vector<std::string> record;
};

TEST_F(BannerViewTest, SizesAndFramesFollowTheScreen) {
    struct Case {
        int w, h;
        AdPosition position;
        bool rectangle;
        // In pixels, with y measured from the bottom of the screen. On the phone a strip of 59
        // units is about 162 px, so at the top it starts at 1920 - 162 = 1758. The rectangle is
        // 825 px wide, so centred it starts at (1080 - 825) / 2 = 127.5.
        ScreenArea frame;
    };
    // 1080 x 1920 is the phone at 2.75 pixels a unit: 392 units wide, an adaptive strip of 59.
    const Case cases[] = {
        {1080, 1920, AdPosition::Top, false, {0, 1758, 1080, 162}},
        {1080, 1920, AdPosition::Bottom, false, {0, 0, 1080, 162}},
        {1080, 1920, AdPosition::Bottom, true, {127.5f, 0, 825, 688}},
        {1080, 1920, AdPosition::Center, true, {127.5f, 616, 825, 688}},
        {1080, 1920, AdPosition::TopRight, true, {255, 1232, 825, 688}},
        // Half the phone: half the pixels.
        {540, 960, AdPosition::Top, false, {0, 879, 540, 81}},
        // Landscape: the strip is held to a sixth of the height's units.
        {1920, 1080, AdPosition::Bottom, false, {0, 0, 1920, 139}},
    };
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        BannerView view("u",
                        c.rectangle ? AdSize::MediumRectangle() : AdSize::AnchoredAdaptive(AdSize::FullWidth),
                        c.position);
        // A frame is available without loading an ad: it follows from the size, the position and
        // the screen.
        const ScreenArea frame = view.Frame();
        // One pixel of tolerance covers rounding: 59 units at 2.75 are 162.25 px, and the table
        // says 162.
        EXPECT_NEAR(frame.x, c.frame.x, 1) << c.w << "x" << c.h << " " << AdPositionName(c.position);
        EXPECT_NEAR(frame.y, c.frame.y, 1) << c.w << "x" << c.h << " " << AdPositionName(c.position);
        EXPECT_NEAR(frame.width, c.frame.width, 1) << c.w << "x" << c.h;
        EXPECT_NEAR(frame.height, c.frame.height, 1) << c.w << "x" << c.h;
    }
    // The height grows far more slowly than the width: 320 units give 50, the phone's 392 give 59,
    // and 2000 give only 90.
    EXPECT_EQ(AdSize::AnchoredAdaptive(320).height, 50);
    EXPECT_EQ(AdSize::AnchoredAdaptive(2000).height, 90);
}

TEST_F(BannerViewTest, AViewIsOnScreenOnlyShownWithAnAdAndRecordsOneImpressionAnAd) {
    // Must come before the view is made, since the constructor itself produces the "create" line.
    Record();
    int loaded = 0, impressions = 0, paid = 0;
    BannerView view("u", AdSize::AnchoredAdaptive(AdSize::FullWidth), AdPosition::Bottom);
    view.OnBannerAdLoaded = [&] { ++loaded; };
    view.OnAdImpressionRecorded = [&] { ++impressions; };
    // Counts the event only when it carries a value above zero.
    view.OnAdPaid = [&](const AdValue& v) { paid += static_cast<int>(v.valueMicros > 0); };
    view.LoadAd({});
    // Hidden while the load is in progress, so the ad arrives unseen: the load is reported, but no
    // impression and no payment.
    view.Hide();
    Advance(0.6);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(view.hasAd());
    EXPECT_FALSE(view.onScreen());
    EXPECT_EQ(impressions, 0);
    // The first moment the view has an ad and is shown, which is when the impression and the
    // payment are recorded.
    view.Show();
    EXPECT_TRUE(view.onScreen());
    view.Hide();
    // Showing the same ad again adds a "show" line but no second impression.
    view.Show();
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_NE(view.GetResponseInfo().find("\"unit\": \"u\""), std::string::npos);
    view.Destroy();
    EXPECT_FALSE(view.onScreen());
    // Calls on a destroyed view do nothing, which is why the expected record ends with "destroy".
    view.Show();
    view.LoadAd({});
    // The view object is still in scope here; Destroy alone takes it off the SDK's list.
    EXPECT_TRUE(sdk().bannerViews().empty());
    EXPECT_EQ(record, (std::vector<std::string>{"Banner create u Bottom", "Banner load u Bottom",
                                                "Banner hide u Bottom", "Banner loaded u Bottom",
                                                "Banner show u Bottom", "Banner impression u Bottom",
                                                "Banner paid u Bottom", "Banner hide u Bottom",
                                                "Banner show u Bottom", "Banner destroy u Bottom"}));
}

TEST_F(BannerViewTest, LoadsFailOfflineAndByTheFillModelAndALaterLoadReplacesOneInProgress) {
    FillModel model;
    model.units["empty"] = model.defaults;
    model.units["empty"].fillRate = 0;
    sdk().SetFillModel(model);
    sdk().SetRaiseAdEventsOnMainThread(true);
    std::vector<int> codes;
    int loaded = 0;
    BannerView empty("empty", AdSize::MediumRectangle(), AdPosition::Center);
    empty.OnBannerAdLoadFailed = [&](const AdError& e) { codes.push_back(e.code); };
    empty.LoadAd({});
    // Long enough for the load to finish and for a frame to run the queued event.
    Advance(0.6);
    BannerView view("u", AdSize::MediumRectangle(), AdPosition::Center);
    view.OnBannerAdLoadFailed = [&](const AdError& e) { codes.push_back(e.code); };
    view.OnBannerAdLoaded = [&] { ++loaded; };
    DeviceInfo::SetReachability(NetworkReachability::NotReachable);
    view.LoadAd({});
    Advance(0.6);
    DeviceInfo::SetReachability(NetworkReachability::ViaLocalArea);
    view.LoadAd({});
    Advance(0.3);
    // Replaces the load begun 0.3 seconds earlier and starts the wait again.
    view.LoadAd({});
    Advance(0.4);
    // 0.7 seconds after the first load, which would have finished by now; the second has had just
    // 0.4 and is still waiting.
    EXPECT_EQ(loaded, 0);
    Advance(0.2);
    // The second load has finished after 0.6 seconds, and the count of one shows that the replaced
    // load never reported.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(codes, (std::vector<int>{ErrorCode::kNoFill, ErrorCode::kNetwork}));
}

// Covers both ways a view can go during a load: an explicit Destroy and the end of its scope. A
// completion that still reached the second would touch an object that no longer exists.
TEST_F(BannerViewTest, NoEventOfAViewGoneWhileItLoads) {
    int events = 0;
    BannerView destroyed("u", AdSize::MediumRectangle(), AdPosition::Center);
    destroyed.OnBannerAdLoaded = [&] { ++events; };
    destroyed.LoadAd({});
    destroyed.Destroy();
    {
        BannerView released("u", AdSize::MediumRectangle(), AdPosition::Center);
        released.OnBannerAdLoaded = [&] { ++events; };
        released.LoadAd({});
    }
    // Runs well past the usual load time, so a late completion would have shown itself.
    Advance(1.0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(sdk().bannerViews().empty());
}

}  // namespace
}  // namespace velmora::ads_sdk
