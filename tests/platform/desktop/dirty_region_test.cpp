// What must be drawn again: rectangles merged, capped and given up for the
// whole picture; and which changes between frames mark which pixels.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/dirty_region.h"
#include "platform/desktop/scene_changes.h"

namespace velmora::desktop {
namespace {

// The picture has 20000 pixels, which puts the limit for a full redraw at 10000.
constexpr int kW = 100, kH = 200;

// A pixel that lies in two rectangles is counted twice, so the sum equals the pixels covered only
// while the rectangles do not overlap.
long Area(const std::vector<PixelRect>& rects) {
    long a = 0;
    for (const PixelRect& r : rects)
        a += r.area();
    return a;
}

TEST(DirtyRegion, MergesOverlapsKeepsApartWhatIsApartAndGivesUpPastHalf) {
    struct Case {
        const char* what;
        std::vector<PixelRect> added;
        bool full;
        std::vector<PixelRect> rects;
    };
    // The right and bottom edges are exclusive, so rectangles that share an edge share no pixel.
    // The last two cases sit on either side of the limit: 100 x 101 is 10100 pixels and gives up,
    // 100 x 100 is exactly half and stays a rectangle. A full region is expected to list no
    // rectangles.
    const Case cases[] = {
        {"nothing", {}, false, {}},
        {"empty and off-picture ones are dropped", {{5, 5, 5, 9}, {200, 0, 300, 10}}, false, {}},
        {"clipped to the picture", {{-10, -10, 10, 10}}, false, {{0, 0, 10, 10}}},
        {"two apart stay two", {{0, 0, 10, 10}, {20, 0, 30, 10}}, false, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
        {"touching edges do not overlap",
         {{0, 0, 10, 10}, {10, 0, 20, 10}},
         false,
         {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        {"overlapping ones become their union", {{0, 0, 10, 10}, {5, 5, 15, 15}}, false, {{0, 0, 15, 15}}},
        // The union of the first two then meets the third.
        {"a union that meets a third takes it in",
         {{0, 0, 10, 10}, {8, 8, 20, 20}, {18, 0, 30, 9}},
         false,
         {{0, 0, 30, 20}}},
        {"over half the picture is the whole", {{0, 0, 100, 101}}, true, {}},
        {"half exactly is not", {{0, 0, 100, 100}}, false, {{0, 0, 100, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirtyRegion region;
        region.Reset(kW, kH);
        for (const PixelRect& r : c.added)
            region.Add(r);
        region.Resolve();
        EXPECT_EQ(c.full, region.full());
        std::vector<PixelRect> got = region.rects();
        auto order = [](const PixelRect& a, const PixelRect& b) {
            return a.x0 != b.x0 ? a.x0 < b.x0 : a.y0 < b.y0;
        };
        // The region's own order is not part of the check, so the result is sorted by left edge,
        // then by top. Expected lists must be written in that order.
        std::sort(got.begin(), got.end(), order);
        EXPECT_EQ(c.rects, got);
        EXPECT_EQ(c.rects.empty() && !c.full, region.clean());
    }
}

TEST(DirtyRegion, ManySmallOnesAreJoinedIntoAFewThatStillCoverThemAll) {
    DirtyRegion region;
    region.Reset(kW, kH);
    std::vector<PixelRect> added;
    // Thirty 4 x 4 squares stand on a grid of five columns 20 apart and six rows 30 apart; the
    // last is at (80, 150). None overlap, so it is the limit on their number that forces them to
    // be joined.
    for (int i = 0; i < 30; ++i)
        added.push_back({(i % 5) * 20, (i / 5) * 30, (i % 5) * 20 + 4, (i / 5) * 30 + 4});
    for (const PixelRect& r : added)
        region.Add(r);
    region.Resolve();
    // This must hold before the rest is checked, because a full region lists no rectangles and the
    // search for covering ones would fail.
    ASSERT_FALSE(region.full());
    EXPECT_LE(region.rects().size(), static_cast<size_t>(DirtyRegion::kMaxRects));
    for (const PixelRect& r : added)
        EXPECT_TRUE(std::any_of(
            region.rects().begin(), region.rects().end(),
            [&](const PixelRect& d) { return d.x0 <= r.x0 && d.y0 <= r.y0 && d.x1 >= r.x1 && d.y1 >= r.y1; }))
            << r.x0 << "," << r.y0;
    // Joining can make a rectangle grow over a neighbour, so every pair is tested again for
    // overlap.
    for (size_t i = 0; i < region.rects().size(); ++i)
        for (size_t j = i + 1; j < region.rects().size(); ++j)
            EXPECT_FALSE(region.rects()[i].Meets(region.rects()[j])) << "a pixel is drawn twice";
}

TEST(SceneChanges, MarkOldAndNewPixelsOfWhatChangedAppearedOrVanished) {
    int a = 0, b = 0, c = 0;  // three things, known by address
    const PixelRect ra{0, 0, 10, 10}, rb{40, 40, 50, 50}, rc{80, 150, 90, 160};
    SceneChanges changes;
    // One frame is Begin, the items drawn, then End. The result is a reference, so each one is
    // read before the next frame is made.
    auto frame = [&](uint64_t view, auto&& items) -> const DirtyRegion& {
        changes.Begin(view, kW, kH);
        items();
        return changes.End();
    };
    EXPECT_TRUE(frame(1,
                      [&] {
                          changes.Item(&a, 1, ra);
                          changes.Item(&b, 1, rb);
                      })
                    .full())
        << "the first frame is drawn whole";
    EXPECT_TRUE(frame(1, [&] {
                    changes.Item(&a, 1, ra);
                    changes.Item(&b, 1, rb);
                }).clean());

    // b moves to c's place: its old pixels and its new ones.
    const DirtyRegion& moved = frame(1, [&] {
        changes.Item(&a, 1, ra);
        changes.Item(&b, 2, rc);
    });
    // b left its 100 pixels at rb and took 100 at rc, and the unchanged a adds nothing, so the sum
    // is 200.
    EXPECT_EQ(rb.area() + rc.area(), Area(moved.rects()));

    // b vanishes, c appears: both places again.
    const DirtyRegion& swapped = frame(1, [&] {
        // b is not reported this time, which is how a thing vanishes: its last pixels at rc are
        // marked, along with those of c, newly seen at rb.
        changes.Item(&a, 1, ra);
        changes.Item(&c, 7, rb);
    });
    EXPECT_EQ(rb.area() + rc.area(), Area(swapped.rects()));

    // A new key for the view redraws everything; forgetting does too.
    EXPECT_TRUE(frame(2, [&] {
                    changes.Item(&a, 1, ra);
                    changes.Item(&c, 7, rb);
                }).full());
    // The view and the items are the same as in the frame before, which would otherwise leave
    // nothing to draw, so the full redraw comes from forgetting alone.
    changes.Forget();
    EXPECT_TRUE(frame(2, [&] {
                    changes.Item(&a, 1, ra);
                    changes.Item(&c, 7, rb);
                }).full());
}

TEST(SceneChanges, WhatIsDrawnAfreshMarksThisFramesPixelsAndTheLasts) {
    SceneChanges changes;
    changes.Begin(1, kW, kH);
    // An empty first frame uses up the whole redraw that a first frame gets, so the areas below
    // come from Always alone.
    changes.End();
    changes.Begin(1, kW, kH);
    changes.Always({0, 0, 10, 10});
    EXPECT_EQ(100, Area(changes.End().rects()));
    changes.Begin(1, kW, kH);
    changes.Always({50, 50, 60, 60});
    // The sum is 100 pixels at the new place plus the 100 marked in the frame before, which have
    // to be drawn over.
    EXPECT_EQ(200, Area(changes.End().rects()));
    changes.Begin(1, kW, kH);
    EXPECT_EQ(100, Area(changes.End().rects())) << "where the puffs were last frame";
    changes.Begin(1, kW, kH);
    // The old pixels are marked for one frame after the last use, and then nothing is left to
    // draw.
    EXPECT_TRUE(changes.End().clean());
}

}  // namespace
}  // namespace velmora::desktop
