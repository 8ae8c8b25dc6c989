#pragma once
// Finds the least number of swipes that takes every car out of the lot, by a
// best-first search over board states (where each car still on the board stands).
//
// Every car needs one swipe to leave, so a solution is the cars on the board plus
// the swipes that only reposition a car. Swipes that take a car out never stop
// another car from leaving, so whether a board can be cleared by such swipes alone
// does not depend on their order: a greedy pass tells. The cars it leaves behind
// fall into groups that stay out of each other's lanes, and each group needs a
// repositioning swipe of its own. That gives the search its bound: the swipes so
// far, plus the cars on the board, plus the groups. States are expanded in order
// of that bound, the deepest first, and the first state whose greedy pass clears
// the board at the least bound ends the search with the fewest swipes.

#include <cstddef>
#include <string>
#include <vector>

#include "app/level_tools/board.h"

namespace velmora::level_tools {

inline constexpr std::size_t kDefaultMaxStates = 2'000'000;

struct SolveOptions {
    // The search stops, and says so, once it holds this many distinct states.
    std::size_t maxStates = kDefaultMaxStates;
};

struct Swipe {
    int car = 0;  // index in the level's cars; cars that left keep their index
    ScreenDirection direction = ScreenDirection::kUp;
    bool leaves = false;  // the car leaves the lot, rather than settling on another cell
    int cells = 0;        // cells travelled on the board
};

enum class SolveOutcome { kSolved, kUnsolvable, kStateCapHit };

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::kUnsolvable;
    std::vector<Swipe> swipes;  // a shortest solution, when solved
    std::size_t statesExplored = 0;
    // When unsolvable: cars with an obstacle in their way both ways, else the cars
    // that are on the board in every reachable state, and the most cars that some
    // sequence of swipes clears.
    std::vector<int> carsWalledIn;
    std::vector<int> carsThatNeverLeave;
    int mostCarsCleared = 0;

    int Repositions() const;
};

SolveResult Solve(const Board& board, const SolveOptions& options = {});

// The cars still on the board once every car that can leave has left, again and
// again (the order does not matter): empty when no swipe need only reposition.
std::vector<int> CarsLeftAfterLeavingWhilePossible(const Board& board);

// One line on why a level is not solved: the stuck cars and the states explored,
// or the cap that stopped the search.
std::string DescribeFailure(const SolveResult& result);

}  // namespace velmora::level_tools
