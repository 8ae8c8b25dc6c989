// The small UI and scene effects: the counting score, the scrolling
// background's wrap, the smoke colours, the pop that replays when its canvas
// opens again, the pulse that ends exactly on its targets, and the blink.
#include <gtest/gtest.h>

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/store/preference_store.h"
#include "platform/store/test_support.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/canvas_open_effects.h"
#include "presentation/dust_colour_change.h"
#include "presentation/scale_animation.h"
#include "presentation/scoreanimation.h"
#include "presentation/scroll_background.h"
#include "presentation/toggle_continuously.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using UiEffectsTest = testing::RuntimeFixture;

// While the count runs, the score may not fall from frame to frame and has to stay below 50; one
// frame past the 0.3 s it must be exactly 50, in the number and in the label.
TEST_F(UiEffectsTest, TheScoreCountsToExactlyFiftyOnTheFrameAfterItsDuration) {
    GameObject& object = *runtime->CreateObject("Score");
    auto& text = object.AddComponent<Text>();
    auto& score = object.AddComponent<scoreanimation>();
    score.scoreText = &text;
    Frames(1);
    score.IncrementScore(0);
    int last = 0;
    double elapsed = 0;
    // The small margin keeps rounding in the summed frame times from adding one more pass to the
    // loop.
    while (elapsed < 0.3 - 1e-6) {
        EXPECT_GE(score.score, last);
        EXPECT_LT(score.score, 50);
        last = score.score;
        Frames(1);
        elapsed += kFrame;
    }
    Frames(1);
    EXPECT_EQ(score.score, 50);
    EXPECT_EQ(text.text, "Coins: 50");
}

// The offset is time times speed, wrapped at twice the width: at speed 50 and width 100 that is
// 200, reached in 4 s. At 8.2 s the distance is 410, and two wraps of 200 leave 10. A width of
// zero gives 0 instead of a wrap.
TEST_F(UiEffectsTest, TheBackgroundMovesRightAndJumpsBackEveryFourSecondsOnAHundredWideRect) {
    struct Case {
        double time;
        float x;
    };
    for (const Case c : {Case{0, 0}, Case{1, 50}, Case{3.9, 195}, Case{4, 0}, Case{4.5, 25}, Case{8.2, 10}})
        EXPECT_NEAR(ScrollBackground::OffsetAt(c.time, 50, 100), c.x, 1e-3) << c.time;
    EXPECT_EQ(ScrollBackground::OffsetAt(3, 50, 0), 0.0f);
}

TEST_F(UiEffectsTest, TheBackgroundDriftsOnlyWhereFramesAreSeen) {
    for (const bool seen : {true, false}) {
        runtime->SetFramesSeen(seen);
        GameObject& object = *runtime->CreateObject("Clouds");
        auto& rect = EnsureRectTransform(object);
        // The width has to be above zero, because OffsetAt gives 0 for an empty rect and the seen
        // case would then not move either.
        rect.sizeDelta = {100, 10};
        object.AddComponent<ScrollBackground>().scrollSpeed = 50;
        Frames(30);
        EXPECT_EQ(rect.anchoredPosition().x > 0, seen) << seen;
    }
}

TEST_F(UiEffectsTest, TheSmokeTakesItsColourFromTheStoredDustColour) {
    testing::ScratchDir dir;
    PreferenceStore store(dir.path());
    PreferenceStore::SetCurrent(&store);
    // Two smokes: the second shares the first one's read of the store.
    GameObject& object = *runtime->CreateObject("Smoke");
    auto& particles = object.AddComponent<ParticleSystem>();
    object.AddComponent<dust_colourChange>();
    GameObject& other = *runtime->CreateObject("Smoke 2");
    auto& otherParticles = other.AddComponent<ParticleSystem>();
    other.AddComponent<dust_colourChange>();
    struct Case {
        int dust;
        Color colour;
    };
    // The values 0 to 3 have colours of their own; 7 and -1 lie outside them and both give the
    // same purple. One frame after a change in the store, both smokes must show it.
    const Case cases[] = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}},       {2, {0, 0, 1, 1}},
                          {3, {0, 1, 0, 1}}, {7, {0.5f, 0, 0.5f, 1}}, {-1, {0.5f, 0, 0.5f, 1}}};
    for (const Case& c : cases) {
        store.SetInt(StoredKeys::kDustColour, c.dust);
        Frames(1);
        EXPECT_EQ(particles.startColor, c.colour) << c.dust;
        EXPECT_EQ(otherParticles.startColor, c.colour) << c.dust;
    }
    // The store is a local that the current pointer refers to. The smokes go first, with a frame
    // for their removal, so that none of them is left to read a store once the pointer is cleared.
    Destroy(&object);
    Destroy(&other);
    Frames(1);
    PreferenceStore::SetCurrent(nullptr);
}

TEST_F(UiEffectsTest, ThePopReplaysWhenItsCanvasOpensAgainAndNotWhileItStaysOpen) {
    GameObject& canvasObject = *runtime->CreateObject("Screen");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    GameObject& title = *runtime->CreateObject("Title", &canvasObject.transform());
    auto& pop = title.AddComponent<BounceEffect>();
    pop.Main = &canvas;
    Frames(1);
    EXPECT_TRUE(pop.hasPlayed);
    Advance(0.5);
    EXPECT_EQ(title.transform().localScale(), Vec3(1));
    // A scale of 2 serves as a mark: a replay would end at 1, so finding 2 after half a second
    // shows that none ran.
    title.transform().SetLocalScale(Vec3(2));
    Advance(0.5);
    EXPECT_EQ(title.transform().localScale(), Vec3(2));  // open all along: no replay

    canvas.SetEnabled(false);
    // A frame with the canvas closed clears hasPlayed, which lets the pop run again at the next
    // opening.
    Frames(1);
    EXPECT_FALSE(pop.hasPlayed);
    canvas.SetEnabled(true);
    Frames(3);
    EXPECT_LT(title.transform().localScale().x, 1.0f);  // popping in from nothing
    Advance(0.5);
    EXPECT_EQ(title.transform().localScale(), Vec3(1));
}

// The two checks work together: no frame goes above 1.2, and the largest scale seen equals 1.2, so
// the pulse neither overshoots its upper target nor stops short of it.
TEST_F(UiEffectsTest, ThePulseEndsEachPhaseExactlyOnItsTarget) {
    GameObject& button = *runtime->CreateObject("Play");
    auto& pulse = button.AddComponent<ScaleAnimation>();
    float biggest = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        biggest = std::max(biggest, button.transform().localScale().x);
        EXPECT_LE(button.transform().localScale().x, 1.2f);
    }
    EXPECT_EQ(biggest, 1.2f);
    // Stopping freezes the scale wherever it stands; it isn't put back to its starting size.
    pulse.StopAnimation();
    const Vec3 held = button.transform().localScale();
    Frames(30);
    EXPECT_EQ(button.transform().localScale(), held);
}

TEST_F(UiEffectsTest, TheBlinkTurnsItsTargetOffAndOnEverySecondFromHalfASecond) {
    GameObject& holder = *runtime->CreateObject("Badge holder");
    GameObject& badge = *runtime->CreateObject("Badge", &holder.transform());
    // The blinker sits on the parent and not on the badge, so switching the badge off doesn't
    // switch off the component that has to turn it on again.
    holder.AddComponent<ToggleContinuously>().target = &badge;
    Frames(1);
    // The checks fall just around the switches: on at about 0.45 s, off at 0.55, on at 1.55 and
    // off at 2.55.
    Advance(0.45);
    EXPECT_TRUE(badge.activeSelf());
    Advance(0.1);
    EXPECT_FALSE(badge.activeSelf());
    Advance(1.0);
    EXPECT_TRUE(badge.activeSelf());
    Advance(1.0);
    EXPECT_FALSE(badge.activeSelf());
}

}  // namespace
}  // namespace velmora
