/*
 * Steps a row of panels through Advance, SnapTo and Update. The selection and the tints change at
 * once, while the offset follows over the snap time until it reaches minus the index times the
 * panel spacing.
 */
#include "platform/kit/snap_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

const Color kLit{1, 0.8f, 0, 1};
const Color kDark{0, 0, 0, 1};

// Linear easing makes positions easy to work out: half the snap time is half the way, so 0.05 of
// 0.1 s moves a 200 wide step by 100.
SnapListSettings Settings(bool loop, float snapTime = 0.1f) {
    SnapListSettings s;
    s.panelSpacing = 200;
    s.snapTime = snapTime;
    s.loop = loop;
    s.ease = Ease::Linear;
    s.selectedTint = kLit;
    s.otherTint = kDark;
    return s;
}

// Checking one tint would miss a panel left lit from an earlier step, so the whole row is counted.
int LitCount(const SnapList& list) {
    int lit = 0;
    for (int i = 0; i < list.panelCount(); ++i)
        lit += list.Tint(i) == kLit ? 1 : 0;
    return lit;
}

TEST(SnapList, EachAdvanceSelectsTheNextPanelWrappingAroundWithExactlyOneLit) {
    SnapList list(5, Settings(true));
    EXPECT_EQ(list.selectedIndex(), 0);
    // A spin of 37 steps over 5 panels ends on panel 2.
    for (int step = 1; step <= 37; ++step) {
        ASSERT_TRUE(list.Advance());
        ASSERT_EQ(list.selectedIndex(), step % 5);
        ASSERT_EQ(LitCount(list), 1);
        ASSERT_EQ(list.Tint(step % 5), kLit);
    }
    EXPECT_EQ(list.selectedIndex(), 2);
}

TEST(SnapList, ARowThatDoesNotLoopStopsAtItsLastPanel) {
    SnapList list(3, Settings(false));
    EXPECT_TRUE(list.Advance());
    EXPECT_TRUE(list.Advance());
    EXPECT_FALSE(list.Advance());
    EXPECT_EQ(list.selectedIndex(), 2);
}

TEST(SnapList, TheRowEasesOntoTheSelectedPanelOverTheSnapTime) {
    SnapList list(4, Settings(true, 0.1f));
    list.Advance();
    EXPECT_TRUE(list.snapping());
    list.Update(0.05f);
    EXPECT_NEAR(list.offset(), -100.0f, 1e-3f);
    // This brings the snap to 0.099 s, just short of its end. The next step passes 0.1 s, and the
    // offset must then be exactly -200 without going beyond it.
    list.Update(0.049f);
    EXPECT_TRUE(list.snapping());
    list.Update(0.002f);
    EXPECT_FALSE(list.snapping());
    EXPECT_EQ(list.offset(), -200.0f);

    // A step taken mid-snap eases on from where the row is.
    list.Advance();
    list.Update(0.05f);
    list.Advance();
    EXPECT_EQ(list.selectedIndex(), 3);
    list.Update(1.0f);
    EXPECT_EQ(list.offset(), -600.0f);

    // From the last panel back to the first.
    list.Advance();
    list.Update(1.0f);
    EXPECT_EQ(list.offset(), 0.0f);

    // Neither a negative nor a NaN time may move the row or turn the offset into NaN.
    list.Update(-1.0f);
    list.Update(std::nanf(""));
    EXPECT_EQ(list.offset(), 0.0f);
}

TEST(SnapList, ASnapTimeOfZeroAndSnapToLandAtOnce) {
    SnapList list(3, Settings(true, 0.0f));
    // With no snap time the row lands inside Advance itself, without waiting for an Update.
    list.Advance();
    EXPECT_FALSE(list.snapping());
    EXPECT_EQ(list.offset(), -200.0f);
    list.SnapTo(2);
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_EQ(list.offset(), -400.0f);
    EXPECT_EQ(LitCount(list), 1);
}

TEST(SnapList, ARowWithoutPanelsHasNothingSelected) {
    SnapList list(0);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_FALSE(list.Advance());
    // Updating a row without panels has to be harmless, as there is no selected panel to move to.
    list.Update(1.0f);
}

TEST(SnapListDeathTest, APanelOutsideTheRowIsAContractViolation) {
    SnapList list(2);
    EXPECT_DEATH(list.Tint(2), "no such panel");
    EXPECT_DEATH(list.SnapTo(-1), "no such panel");
    EXPECT_DEATH(SnapList(-1), "negative number of panels");
}

}  // namespace
}  // namespace velmora
