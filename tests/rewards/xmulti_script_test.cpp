// The slide multiplier's sweep over its seven bands, stopped where a player's
// video would stop it.

#include <gtest/gtest.h>

#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "rewards/xmulti_script.h"
#include "rewards_fixture.h"

namespace velmora {
namespace {

// Runs the slide multiplier's sweep without ads or the game scene, stepping frames and reading
// back the band, the offered coins and the slider. SetUp builds the panel, the slider and one
// marker per band and hands them to the script before its first frame. StopAt opens the panel,
// which starts the sweep, and cancels it at a chosen value, so that the offer for that value can
// be checked.
class XmultiScriptTest : public testing::RewardsFixture {
  protected:
    void SetUp() override {
        GameObject& root = Make("Multiplier");
        xmulti = &root.AddComponent<XmultiScript>();
        xmulti->xmulty_panel = &Make("xmulty_panel", &root);
        xmulti->xmulty_panel->SetActive(false);
        GameObject& sliderObject = Make("X_slider", xmulti->xmulty_panel);
        xmulti->X_slider = &sliderObject.AddComponent<Slider>();
        xmulti->X_slider->SetMaxValue(XmultiScript::kTopValue);
        xmulti->multy_text = &Make("multy_text", &root).AddComponent<Text>();
        xmulti->multy_text1 = &Make("multy_text1", &root).AddComponent<Text>();
        for (int i = 0; i < XmultiScript::kBands; ++i) {
            GameObject& marker = Make("x" + std::to_string(i + 2), &root);
            Make("Label", &marker);
            // Highlight must stay the second child, because Highlighted looks at child index 1 of
            // a marker.
            Make("Highlight", &marker).SetActive(false);
            xmulti->X_values.push_back(&marker);
        }
        Frames(1);
        ASSERT_EQ(XmultiScript::Instance, xmulti);
    }
    float Value() const { return xmulti->X_slider->value(); }
    // One sweep step a frame, until the slider reads `value` going up.
    void StopAt(float value) {
        xmulti->show_xmulti_panel();
        // With a frame as long as a step the slider moves one step at a time and meets the value
        // exactly; the limit of 100 frames ends the loop if it never gets there.
        for (int i = 0; i < 100 && Value() < value; ++i)
            Frames(1, XmultiScript::kStepSeconds);
        ASSERT_EQ(Value(), value);
        xmulti->Cancel_InvokeRepeating();
    }
    bool Highlighted(int band) const {
        return xmulti->X_values[band]->transform().GetChild(1)->gameObject().activeSelf();
    }

    XmultiScript* xmulti = nullptr;
};

struct BandCase {
    float value;
    int band;
    int cash;
};

// WithParamInterface adds the parameter only, as the fixture already brings in the Test base.
class XmultiBandTest : public XmultiScriptTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(XmultiBandTest, TheStoppedSliderOffersItsBandAndKeepsIt) {
    const BandCase c = GetParam();
    StopAt(c.value);
    EXPECT_EQ(xmulti->X_multy, c.band);
    EXPECT_EQ(xmulti->rewarded_cash, c.cash);
    EXPECT_EQ(xmulti->multy_text->text, std::to_string(c.cash));
    EXPECT_EQ(xmulti->multy_text1->text, std::to_string(c.cash));
    for (int band = 0; band < XmultiScript::kBands; ++band)
        EXPECT_EQ(Highlighted(band), band == c.band) << band;
    Frames(30, XmultiScript::kStepSeconds);
    EXPECT_EQ(Value(), c.value);
    EXPECT_EQ(xmulti->rewarded_cash, c.cash);
}

// Several values sit on band edges: 10 is the last of band 0 and 11 the first of band 1. The coins
// are 100 * (band + 2), so 70 in band 6 offers 800.
INSTANTIATE_TEST_SUITE_P(Bands, XmultiBandTest,
                         ::testing::Values(BandCase{1, 0, 200}, BandCase{10, 0, 200}, BandCase{11, 1, 300},
                                           BandCase{40, 3, 500}, BandCase{41, 4, 600}, BandCase{70, 6, 800}));

TEST(XmultiBands, AValueBetweenBandsOrOutsideHasNone) {
    // A result of -1 means no band: 10.5 falls in the gap between 10 and 11, and 70.5 is past the
    // top. 0 still belongs to band 0.
    EXPECT_EQ(XmultiScript::BandOf(10.5f), -1);
    EXPECT_EQ(XmultiScript::BandOf(-1), -1);
    EXPECT_EQ(XmultiScript::BandOf(70.5f), -1);
    EXPECT_EQ(XmultiScript::BandOf(0), 0);
    EXPECT_EQ(XmultiScript::BandOf(61), 6);
}

TEST_F(XmultiScriptTest, ASweepTakesSevenTenthsOfASecondAtSixtyFramesAndComesBack) {
    xmulti->show_xmulti_panel();
    EXPECT_TRUE(xmulti->xmulty_panel->activeSelf());
    EXPECT_EQ(xmulti->level_reward, 100);
    // Starts far above the highest offer of 800, so the first frame replaces it.
    int lowest = 1 << 30;
    int highest = 0;
    float top = 0;
    int framesToTop = -1;
    for (int frame = 1; frame <= 120; ++frame) {
        Frames(1);
        lowest = std::min(lowest, xmulti->rewarded_cash);
        highest = std::max(highest, xmulti->rewarded_cash);
        // top only rises and framesToTop is set once, so later sweeps do not change the frame
        // counted for the first.
        if (Value() > top) {
            top = Value();
            if (top == XmultiScript::kTopValue && framesToTop < 0)
                framesToTop = frame;
        }
    }
    // 0.7 s is 42 frames of 1/60 s.
    EXPECT_EQ(framesToTop, 42);
    EXPECT_EQ(lowest, 200);
    EXPECT_EQ(highest, 800);
    // Two seconds in, the slider is on its way down from 70 again.
    EXPECT_LT(Value(), XmultiScript::kTopValue);
    EXPECT_TRUE(xmulti->sweeping());
}

TEST_F(XmultiScriptTest, ClosingStopsTheSweepAndHidesThePanel) {
    xmulti->show_xmulti_panel();
    Frames(10);
    xmulti->close_xmulti();
    // Taken after the close, so the ten frames that follow must not move the slider at all.
    const float stopped = Value();
    Frames(10);
    EXPECT_FALSE(xmulti->sweeping());
    EXPECT_EQ(Value(), stopped);
    EXPECT_FALSE(xmulti->xmulty_panel->activeSelf());
    // Opened again, it starts from 0.
    xmulti->show_xmulti_panel();
    EXPECT_EQ(Value(), 0);
    EXPECT_TRUE(xmulti->sweeping());
}

}  // namespace
}  // namespace velmora
