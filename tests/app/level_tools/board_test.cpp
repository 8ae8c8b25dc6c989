/*
 * Checks how a car slides on a grid board: how many cells it travels, whether it leaves, and which
 * screen directions fit its axis. Boards are drawn as text and turned into a Board, and
 * StartPositions gives the positions that change during play while the Board stays as it is.
 * SlideCar works out a slide from the occupied cells, whereas ApplySwipe also writes the result
 * into the positions, so later calls see the cells a car has freed.
 */
#include "app/level_tools/board.h"

#include <gtest/gtest.h>

#include "app/level_tools/board_art.h"

namespace velmora::level_tools {
namespace {

using testing::BoardFromArt;

struct SlideCase {
    const char* name;
    std::vector<std::string> art;
    ScreenDirection direction;  // of car 'a'
    // Cells travelled inside the grid. A car that leaves counts only those up to the edge, so one
    // already at the edge leaves with 0 and still counts as a move.
    int cells;
    bool leaves;
};

class SlideRuleTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideRuleTest, CarTravelsToTheLastFreeCellOrLeaves) {
    const SlideCase& c = GetParam();
    Board board = BoardFromArt(c.art);
    CarPositions positions = StartPositions(board);
    Slide slide = SlideCar(board, Occupancy(board, positions), positions, 0, c.direction);
    EXPECT_EQ(slide.cells, c.cells);
    EXPECT_EQ(slide.leaves, c.leaves);
    EXPECT_EQ(slide.Moves(), c.cells > 0 || c.leaves);
}

// In the first case car a fills columns 0 and 1 and car b stands in column 4, so columns 2 and 3
// give 2 cells. The function at the end turns each case's name into its test name, so names must
// be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlideRuleTest,
    ::testing::Values(
        SlideCase{"StopsBeforeACar", {"aa..b.", "....b."}, ScreenDirection::kRight, 2, false},
        SlideCase{"StopsBeforeAnObstacle", {"..aa.#"}, ScreenDirection::kRight, 1, false},
        SlideCase{"LeavesThroughTheFarEdge", {".aa..."}, ScreenDirection::kRight, 3, true},
        SlideCase{"LeavesBackwardsThroughTheNearEdge", {"..aa#"}, ScreenDirection::kLeft, 2, true},
        SlideCase{"AtTheEdgeLeavesAtOnce", {"....aa"}, ScreenDirection::kRight, 0, true},
        SlideCase{"TouchingABlockerIsNoMove", {"aab..", "..b.."}, ScreenDirection::kRight, 0, false},
        SlideCase{"AlongCarUpIsTowardsRowZero", {"#.", "..", "a.", "a."}, ScreenDirection::kUp, 1, false},
        SlideCase{"AlongCarDownLeaves", {"a.", "a.", "..", ".."}, ScreenDirection::kDown, 2, true},
        // A wide car is stopped by anything in any lane of its width.
        SlideCase{
            "WideCarBlockedInOneLane", {"aa.", "aa.", "aa.", "...", ".#."}, ScreenDirection::kDown, 1, false},
        SlideCase{
            "WideCarLeavesAWideClearLane", {"aa.", "aa.", "aa.", "..#"}, ScreenDirection::kDown, 1, true}),
    [](const ::testing::TestParamInfo<SlideCase>& param) { return std::string(param.param.name); });

// The flag is true for growing column or row numbers and false for shrinking ones.
TEST(BoardTest, ScreenDirectionsFollowTheCarsAxis) {
    EXPECT_EQ(DirectionAlong(CarAxis::kAcross, true), ScreenDirection::kRight);
    EXPECT_EQ(DirectionAlong(CarAxis::kAcross, false), ScreenDirection::kLeft);
    // Rows count from the top: towards larger rows is down the screen.
    EXPECT_EQ(DirectionAlong(CarAxis::kAlong, true), ScreenDirection::kDown);
    EXPECT_EQ(DirectionAlong(CarAxis::kAlong, false), ScreenDirection::kUp);
    EXPECT_TRUE(OnAxis(CarAxis::kAlong, ScreenDirection::kUp));
    EXPECT_FALSE(OnAxis(CarAxis::kAlong, ScreenDirection::kLeft));
}

TEST(BoardTest, ApplySwipeMovesTheCarAndFreesItsCellsWhenItLeaves) {
    Board board = BoardFromArt({"aa..", "...b", "...b"});
    CarPositions positions = StartPositions(board);
    // Car a can drive out to the right over columns 2 and 3, and car b stands at the bottom edge
    // and can leave downwards.
    EXPECT_EQ(CountFreeCars(board, positions), 2);

    Slide moved = ApplySwipe(board, positions, 0, ScreenDirection::kRight);
    EXPECT_TRUE(moved.leaves);
    EXPECT_EQ(positions[0], kGone);

    // Car b now leaves upwards through the freed row.
    Slide up = ApplySwipe(board, positions, 1, ScreenDirection::kUp);
    EXPECT_TRUE(up.leaves);
    EXPECT_EQ(up.cells, 1);
    EXPECT_EQ(CountFreeCars(board, positions), 0);
}

TEST(BoardTest, RepositionedCarKeepsItsLane) {
    Board board = BoardFromArt({"aa...#"});
    CarPositions positions = StartPositions(board);
    ApplySwipe(board, positions, 0, ScreenDirection::kRight);
    // The car starts in columns 0 and 1 and the obstacle is in column 5, so it slides 3 cells to
    // column 3, with row and size unchanged.
    EXPECT_EQ(CarCells(board, positions, 0), (CellRect{3, 0, 2, 1}));
}

}  // namespace
}  // namespace velmora::level_tools
