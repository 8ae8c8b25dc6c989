// Window events to pointer events, and the vibration shake.

#include <gtest/gtest.h>

#include "platform/desktop/pointer_input.h"
#include "platform/desktop/view_shake.h"

namespace velmora::desktop {
namespace {

using Kind = PointerEvent::Kind;

// Feeds hand-made SDL events to PointerInput and compares the pointer events it appends to a list,
// then samples ViewShake at chosen times; neither needs a window. The viewport is set before the
// first event, because positions are scaled by it and flipped to start at the bottom. PointerInput
// remembers which pointers are down between calls, so the order of events in a test decides the
// ids and what is left to release.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the event type is filled in.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from the top left, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(PointerInput, MouseDragsArriveInDrawablePixelsFromTheBottomLeft) {
    PointerInput in;
    // A high-DPI screen: two pixels per window unit.
    in.SetViewport(540, 960, 1080, 1920);
    std::vector<PointerEvent> out;
    in.Translate(Mouse(SDL_MOUSEMOTION, 5, 5), out);  // no button held: no pointer
    in.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), out);
    in.Translate(Mouse(SDL_MOUSEMOTION, 100, 900), out);
    in.Translate(Mouse(SDL_MOUSEBUTTONUP, 539, 959), out);
    // A position is taken at the middle of its window unit, then scaled and flipped: x = (100 +
    // 0.5) * 2 = 201 and y = 1920 - (900 + 0.5) * 2 = 119.
    std::vector<PointerEvent> want = {
        {Kind::Down, {1, 1919}, 0}, {Kind::Move, {201, 119}, 0}, {Kind::Up, {1079, 1}, 0}};
    EXPECT_EQ(want, out);
}

TEST(PointerInput, ATouchDragIsOneStream) {
    PointerInput in;
    in.SetViewport(500, 1000, 500, 1000);
    std::vector<PointerEvent> out;
    in.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), out);
    // The system's mouse copy of the same drag is dropped.
    in.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 250, 250, SDL_TOUCH_MOUSEID), out);
    in.Translate(Mouse(SDL_MOUSEMOTION, 260, 250, SDL_TOUCH_MOUSEID), out);
    in.Translate(Finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f), out);
    in.Translate(Mouse(SDL_MOUSEBUTTONUP, 260, 250, SDL_TOUCH_MOUSEID), out);
    in.Translate(Finger(SDL_FINGERUP, 7, 0.6f, 0.25f), out);
    // Fractions scale directly, with no half unit added: x = 0.5 * 500 = 250 and y = (1 - 0.25) *
    // 1000 = 750.
    std::vector<PointerEvent> want = {
        {Kind::Down, {250, 750}, 0}, {Kind::Move, {300, 750}, 0}, {Kind::Up, {300, 750}, 0}};
    EXPECT_EQ(want, out);
}

TEST(PointerInput, SecondFingersTakeFreeIdsAndFocusLossReleasesAll) {
    PointerInput in;
    in.SetViewport(100, 100, 100, 100);
    std::vector<PointerEvent> out;
    in.Translate(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), out);
    in.Translate(Finger(SDL_FINGERDOWN, 2, 0.2f, 0.2f), out);
    // The first finger has to lift before the third lands, or id 0 would still be taken.
    in.Translate(Finger(SDL_FINGERUP, 1, 0.1f, 0.1f), out);
    in.Translate(Finger(SDL_FINGERDOWN, 3, 0.3f, 0.3f), out);
    in.Translate(Finger(SDL_FINGERMOTION, 9, 0.3f, 0.3f), out);  // never went down
    // Three downs and one up; the motion of the unknown finger 9 adds nothing.
    ASSERT_EQ(4u, out.size());
    EXPECT_EQ(0, out[0].pointerId);
    EXPECT_EQ(1, out[1].pointerId);
    EXPECT_EQ(0, out[3].pointerId);  // the first finger's id is free again

    out.clear();
    in.ReleaseAll(out);
    // Fingers 2 and 3 are still down at this point.
    ASSERT_EQ(2u, out.size());
    for (const PointerEvent& e : out)
        EXPECT_EQ(Kind::Up, e.kind);
    out.clear();
    // A second release finds no pointer held, so no pointer gets two ups.
    in.ReleaseAll(out);
    EXPECT_TRUE(out.empty());
}

TEST(ViewShake, ShakesBrieflyAndDiesAway) {
    ViewShake shake;
    EXPECT_EQ(Vec2(0), shake.Offset(0.0));
    shake.Start(10.0, true);
    float early = 0, late = 0;
    // Sampled each millisecond. The first third keeps its largest offset in early and the rest in
    // late, so a single sample near zero cannot upset the comparison.
    for (double t = 0; t < ViewShake::kShortSeconds; t += 0.001) {
        float len = glm::length(shake.Offset(10.0 + t));
        // 1.42 is just above the square root of 2: each axis may reach the full amplitude at the
        // same moment.
        EXPECT_LE(len, ViewShake::kShortAmplitude * 1.42f);
        (t < ViewShake::kShortSeconds / 3 ? early : late) =
            std::max(t < ViewShake::kShortSeconds / 3 ? early : late, len);
    }
    EXPECT_GT(early, 0.5f * ViewShake::kShortAmplitude);
    EXPECT_LT(late, early);
    EXPECT_EQ(Vec2(0), shake.Offset(10.0 + ViewShake::kShortSeconds + 1e-6));
    // A time before the start gives no offset either.
    EXPECT_EQ(Vec2(0), shake.Offset(9.99));
    shake.Start(20.0, false);
    // Passing false starts a shake that outlasts the short one.
    EXPECT_TRUE(shake.active(20.0 + ViewShake::kShortSeconds + 0.01));
}

}  // namespace
}  // namespace velmora::desktop
