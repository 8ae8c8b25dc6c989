// The hint's swipe is the first of some shortest solution: taking it leaves a
// board whose least swipes are one fewer. Checked against the solver on boards
// at their start and part-way through their solution, and on the shipped pack.

#include "app/level_tools/hint_search.h"

#include <gtest/gtest.h>

#include "app/level_tools/board_art.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solver.h"
#include "level/level_database_loader.h"

namespace velmora::level_tools {
namespace {

HintBoard HintBoardOf(const Board& board, const CarPositions& positions, std::vector<int>& onBoard) {
    HintBoard hint;
    hint.columns = board.columns;
    hint.rows = board.rows;
    for (const CellRect& o : board.obstacles)
        hint.obstacles.push_back({o.column, o.row, o.columns, o.rows});
    onBoard.clear();
    for (std::size_t car = 0; car < board.cars.size(); ++car) {
        if (positions[car] == kGone)
            continue;
        const CellRect c = CarCells(board, positions, static_cast<int>(car));
        hint.cars.push_back({{c.column, c.row, c.columns, c.rows}, board.cars[car].axis == CarAxis::kAcross});
        onBoard.push_back(static_cast<int>(car));
    }
    return hint;
}

// From every board along the solver's own solution: the hint, taken, saves one swipe.
void ExpectHintsLeadTheWay(const Board& board, const std::string& name) {
    const SolveResult solution = Solve(board);
    ASSERT_EQ(solution.outcome, SolveOutcome::kSolved) << name;
    CarPositions positions = StartPositions(board);
    for (std::size_t step = 0; step < solution.swipes.size(); ++step) {
        std::vector<int> onBoard;
        const HintBoard hint = HintBoardOf(board, positions, onBoard);
        const std::optional<HintMove> move = FindHint(hint);
        ASSERT_TRUE(move) << name << " step " << step;
        const Board now = BoardOf(hint);
        const int least = static_cast<int>(Solve(now).swipes.size());
        CarPositions after = StartPositions(now);
        ASSERT_TRUE(ApplySwipe(now, after, move->car, ScreenDirectionOf(move->direction)).Moves());
        Board next = now;
        next.cars.clear();
        for (std::size_t car = 0; car < now.cars.size(); ++car) {
            if (after[car] != kGone)
                next.cars.push_back({CarCells(now, after, static_cast<int>(car)), now.cars[car].axis});
        }
        EXPECT_EQ(static_cast<int>(Solve(next).swipes.size()), least - 1) << name << " step " << step;
        ApplySwipe(board, positions, solution.swipes[step].car, solution.swipes[step].direction);
    }
}

TEST(HintSearchTest, TheHintIsTheFirstSwipeOfAShortestSolutionAlongTheWay) {
    struct Case {
        const char* name;
        std::vector<std::string> art;
    } cases[] = {
        {"one car", {"....", ".a..", ".a..", "#..."}},
        {"blocked both ways", {"b..c", "baac", "...."}},
        // Four cars that hold each other round a free cell; b has room to back up.
        {"ring", {"...#..", "......", "......", "#aab..", ".d.b..", ".dcc#.", ".#....", "......"}},
        {"dense", {".jddhh", ".jgg..", "eeiib.", "f..kb.", "fcckaa", "ll#..."}},
    };
    for (const Case& c : cases)
        ExpectHintsLeadTheWay(testing::BoardFromArt(c.art), c.name);
}

TEST(HintSearchTest, ShippedLevelsAreLedByTheirHintsFromStartToWin) {
    const LevelDatabase database = LoadLevelDatabase(std::string(VELMORA_ASSETS_DIR) + "/levels.json");
    for (int level = 10; level < database.LevelsCount(); level += database.LevelsCount() / 8)
        ExpectHintsLeadTheWay(BoardFromLevel(*database.GetLevel(level)), "level " + std::to_string(level));
}

TEST(HintSearchTest, ABoardThatCannotBeClearedHasNoHint) {
    // Car a is walled in by obstacles both ways.
    std::vector<int> onBoard;
    const Board board = testing::BoardFromArt({"#aa#", "...."});
    EXPECT_FALSE(FindHint(HintBoardOf(board, StartPositions(board), onBoard)));
}

}  // namespace
}  // namespace velmora::level_tools
