#include "app/level_tools/solver.h"

#include <map>
#include <queue>
#include <tuple>

#include <gtest/gtest.h>

#include "app/level_tools/board_art.h"

namespace velmora::level_tools {
namespace {

using testing::BoardFromArt;

// Plays the swipes and tells whether they clear the board, each one moving a car.
bool ClearsTheBoard(const Board& board, const std::vector<Swipe>& swipes) {
    CarPositions positions = StartPositions(board);
    for (const Swipe& swipe : swipes) {
        if (positions[static_cast<size_t>(swipe.car)] == kGone)
            return false;
        if (!ApplySwipe(board, positions, swipe.car, swipe.direction).Moves())
            return false;
    }
    for (std::uint8_t p : positions) {
        if (p != kGone)
            return false;
    }
    return true;
}

// Plain breadth-first search by swipes, the slow obvious way: -1 when unsolvable.
int ReferenceLeastSwipes(const Board& board) {
    std::map<CarPositions, int> distance;
    std::queue<CarPositions> open;
    CarPositions start = StartPositions(board);
    distance[start] = 0;
    open.push(start);
    while (!open.empty()) {
        CarPositions current = open.front();
        open.pop();
        if (std::all_of(current.begin(), current.end(), [](std::uint8_t p) { return p == kGone; }))
            return distance[current];
        for (size_t car = 0; car < board.cars.size(); ++car) {
            if (current[car] == kGone)
                continue;
            for (bool larger : {false, true}) {
                CarPositions next = current;
                if (!ApplySwipe(board, next, static_cast<int>(car),
                                DirectionAlong(board.cars[car].axis, larger))
                         .Moves())
                    continue;
                if (distance.emplace(next, distance[current] + 1).second)
                    open.push(next);
            }
        }
    }
    return -1;
}

TEST(SolverTest, CarWithAClearWayLeavesInOneSwipe) {
    Board board = BoardFromArt({"....", ".a..", ".a..", "#..."});
    SolveResult result = Solve(board);
    ASSERT_EQ(result.outcome, SolveOutcome::kSolved);
    ASSERT_EQ(result.swipes.size(), 1u);
    EXPECT_EQ(result.swipes[0].car, 0);
    EXPECT_EQ(result.swipes[0].direction, ScreenDirection::kUp);
    EXPECT_TRUE(result.swipes[0].leaves);
}

TEST(SolverTest, CarBlockedBothWaysLeavesAfterANeighbour) {
    Board board = BoardFromArt({"b..c", "baac", "...."});
    SolveResult result = Solve(board);
    ASSERT_EQ(result.outcome, SolveOutcome::kSolved);
    ASSERT_EQ(result.swipes.size(), 3u);
    EXPECT_NE(result.swipes[0].car, 0);
    EXPECT_EQ(result.Repositions(), 0);
    EXPECT_TRUE(ClearsTheBoard(board, result.swipes));
}

// Four cars hold each other in a ring, each with an obstacle on its far side.
const std::vector<std::string> kPinwheel = {
    "...#...", "#aab...", ".d.b...", ".dcc.#.", ".#.....",
};

TEST(SolverTest, RepositioningSwipeIsFoundWhenNeeded) {
    // As the ring, but c has two cells to spare: sliding right opens b's way down.
    std::vector<std::string> art = kPinwheel;
    art[3] = ".dcc..#";
    Board board = BoardFromArt(art);
    SolveResult result = Solve(board);
    ASSERT_EQ(result.outcome, SolveOutcome::kSolved);
    ASSERT_EQ(result.swipes.size(), 5u);
    EXPECT_EQ(ReferenceLeastSwipes(board), 5);
    EXPECT_EQ(result.Repositions(), 1);
    EXPECT_EQ(result.swipes[0].car, 2);
    EXPECT_EQ(result.swipes[0].direction, ScreenDirection::kRight);
    EXPECT_EQ(result.swipes[0].cells, 2);
    EXPECT_FALSE(result.swipes[0].leaves);
    EXPECT_TRUE(ClearsTheBoard(board, result.swipes));
}

TEST(SolverTest, UnsolvableBoardNamesTheStuckCars) {
    std::vector<std::string> art = kPinwheel;
    art[0] = "...#..e";
    art[1] = "#aab..e";
    SolveResult result = Solve(BoardFromArt(art));
    EXPECT_EQ(result.outcome, SolveOutcome::kUnsolvable);
    EXPECT_EQ(result.carsThatNeverLeave, (std::vector<int>{0, 1, 2, 3}));
    // e gone or not, c slid into its one spare cell or not.
    EXPECT_EQ(result.statesExplored, 4u);
    EXPECT_EQ(DescribeFailure(result), "no sequence clears cars 0, 1, 2, 3 (4 states explored)");
}

TEST(SolverTest, CarWithObstaclesOnBothSidesIsUnsolvableAtOnce) {
    SolveResult result = Solve(BoardFromArt({"b...", "b...", "#aa#", "....", "..c."}));
    EXPECT_EQ(result.outcome, SolveOutcome::kUnsolvable);
    EXPECT_EQ(result.carsWalledIn, std::vector<int>{0});
    EXPECT_EQ(DescribeFailure(result), "no sequence clears car 0: an obstacle stands in the way both ways");
}

TEST(SolverTest, StateCapStopsTheSearchAndSaysSo) {
    // The ring beside eight free cars: proving it unsolvable visits every way of
    // having cleared or moved some of them.
    std::vector<std::string> art = kPinwheel;
    for (std::string& row : art)
        row += "...";
    art.insert(art.end(), {"efghijkl..", "efghijkl.."});
    Board board = BoardFromArt(art);
    SolveResult capped = Solve(board, SolveOptions{10});
    EXPECT_EQ(capped.outcome, SolveOutcome::kStateCapHit);
    EXPECT_EQ(capped.statesExplored, 10u);
    EXPECT_EQ(DescribeFailure(capped), "search stopped at the cap of 10 states before it found a solution");

    SolveResult full = Solve(board);
    EXPECT_EQ(full.outcome, SolveOutcome::kUnsolvable);
    EXPECT_GT(full.statesExplored, 256u);
}

TEST(SolverTest, EmptyBoardIsSolvedWithNoSwipe) {
    SolveResult result = Solve(BoardFromArt({"....", "...."}));
    EXPECT_EQ(result.outcome, SolveOutcome::kSolved);
    EXPECT_TRUE(result.swipes.empty());
}

// Random small boards against the plain search: same least number of swipes, and
// the same verdict on the unsolvable ones. Half of them hold a ring of four cars
// with obstacles at random distances, so that some need a repositioning swipe.
TEST(SolverTest, AgreesWithAPlainSearchOnRandomBoards) {
    std::uint32_t seed = 12345;
    auto next = [&seed](int bound) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(bound));
    };
    const int side = 7;
    int solved = 0, unsolvable = 0, repositioning = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> art(side, std::string(side, '.'));
        auto put = [&art](int column, int row, char c) {
            if (column >= 0 && column < side && row >= 0 && row < side &&
                art[static_cast<size_t>(row)][static_cast<size_t>(column)] == '.')
                art[static_cast<size_t>(row)][static_cast<size_t>(column)] = c;
        };
        char letter = 'a';
        if (round % 2 == 0) {
            int x = 1 + next(side - 4), y = 1 + next(side - 4);
            for (auto [column, row, c] : {std::tuple{0, 0, 'a'},
                                          {1, 0, 'a'},
                                          {2, 0, 'b'},
                                          {2, 1, 'b'},
                                          {1, 2, 'c'},
                                          {2, 2, 'c'},
                                          {0, 1, 'd'},
                                          {0, 2, 'd'}})
                put(x + column, y + row, c);
            // Each obstacle right beside its car, or, where the grid has room, two
            // cells away: room to slide aside.
            auto gap = [&next](int room) { return room >= 2 && next(2) == 0 ? 2 : 0; };
            put(x - 1 - gap(x - 1), y, '#');
            put(x + 2, y - 1 - gap(y - 1), '#');
            put(x + 3 + gap(side - 4 - x), y + 2, '#');
            put(x, y + 3 + gap(side - 4 - y), '#');
            letter = 'e';
        }
        for (int cone = next(4); cone > 0; --cone)
            put(next(side), next(side), '#');
        for (int attempt = 0; attempt < 12 && letter <= 'h'; ++attempt) {
            bool across = next(2) == 0;
            int length = 2 + next(2);
            int column = next(across ? side + 1 - length : side),
                row = next(across ? side : side + 1 - length);
            bool free = true;
            for (int i = 0; i < length; ++i)
                free = free && art[static_cast<size_t>(across ? row : row + i)]
                                  [static_cast<size_t>(across ? column + i : column)] == '.';
            if (!free)
                continue;
            for (int i = 0; i < length; ++i)
                put(across ? column + i : column, across ? row : row + i, letter);
            ++letter;
        }
        Board board = BoardFromArt(art);
        if (board.cars.size() < 4)
            continue;  // the ring lost a car off the grid
        SolveResult result = Solve(board);
        int expected = ReferenceLeastSwipes(board);
        if (expected < 0) {
            EXPECT_EQ(result.outcome, SolveOutcome::kUnsolvable) << "round " << round;
            ++unsolvable;
        } else {
            ASSERT_EQ(result.outcome, SolveOutcome::kSolved) << "round " << round;
            EXPECT_EQ(static_cast<int>(result.swipes.size()), expected) << "round " << round;
            EXPECT_TRUE(ClearsTheBoard(board, result.swipes)) << "round " << round;
            ++solved;
            repositioning += result.Repositions() > 0 ? 1 : 0;
        }
    }
    // The sample must hold every kind to mean anything.
    EXPECT_GT(solved, 100);
    EXPECT_GT(unsolvable, 20);
    EXPECT_GT(repositioning, 20);
}

}  // namespace
}  // namespace velmora::level_tools
