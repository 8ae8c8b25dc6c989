/*
 * Answers a hint request by copying the game's HintBoard into a Board, solving it from there and
 * handing back the first swipe in the game's own direction type.
 */
#include "app/level_tools/hint_search.h"

#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solver.h"

namespace velmora::level_tools {

Board BoardOf(const HintBoard& hint) {
    Board board;
    board.columns = hint.columns;
    board.rows = hint.rows;
    for (const HintBoard::Block& o : hint.obstacles)
        board.obstacles.push_back({o.column, o.row, o.columns, o.rows});
    // Cars keep their order, so the car index in a solved swipe also fits `hint.cars`.
    for (const HintBoard::Car& car : hint.cars)
        board.cars.push_back({{car.cells.column, car.cells.row, car.cells.columns, car.cells.rows},
                              car.across ? CarAxis::kAcross : CarAxis::kAlong});
    return board;
}

std::optional<HintMove> FindHint(const HintBoard& hint) {
    const SolveResult result = Solve(BoardOf(hint));
    // front() needs a swipe, so a solved result with none gives no hint either.
    if (result.outcome != SolveOutcome::kSolved || result.swipes.empty())
        return std::nullopt;
    return HintMove{result.swipes.front().car, SwipeDirectionOf(result.swipes.front().direction)};
}

}  // namespace velmora::level_tools
