// The solver over the shipped pack, over its five levels that need the most
// search, and over a proof that a board cannot be cleared (every reachable
// state visited).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/level_tools/board_art.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/hint_search.h"
#include "app/level_tools/solver.h"
#include "level/level_database_loader.h"

namespace velmora::level_tools {
namespace {

void BM_SolveShippedPack(benchmark::State& state) {
    LevelDatabase database = LoadLevelDatabase(std::string(VELMORA_ASSETS_DIR) + "/levels.json");
    std::vector<Board> boards;
    for (int i = 0; i < database.LevelsCount(); ++i)
        boards.push_back(BoardFromLevel(*database.GetLevel(i)));
    std::size_t states = 0;
    for (auto _ : state) {
        states = 0;
        for (const Board& board : boards) {
            SolveResult result = Solve(board);
            states += result.statesExplored;
            benchmark::DoNotOptimize(result.swipes.data());
        }
    }
    state.counters["levels"] = static_cast<double>(boards.size());
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveShippedPack)->Unit(benchmark::kMillisecond);

// The five shipped levels whose search visits the most states: boards that
// need repositioning swipes, not a greedy pass of cars that drive straight out.
void BM_SolveFiveHardestShippedLevels(benchmark::State& state) {
    LevelDatabase database = LoadLevelDatabase(std::string(VELMORA_ASSETS_DIR) + "/levels.json");
    std::vector<std::pair<std::size_t, Board>> ranked;
    for (int i = 0; i < database.LevelsCount(); ++i) {
        Board board = BoardFromLevel(*database.GetLevel(i));
        ranked.emplace_back(Solve(board).statesExplored, std::move(board));
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    ranked.resize(5);
    std::size_t states = 0, repositions = 0;
    for (auto _ : state) {
        states = repositions = 0;
        for (const auto& [explored, board] : ranked) {
            SolveResult result = Solve(board);
            states += result.statesExplored;
            repositions += static_cast<std::size_t>(result.Repositions());
            benchmark::DoNotOptimize(result.swipes.data());
        }
    }
    state.counters["states"] = static_cast<double>(states);
    state.counters["repositions"] = static_cast<double>(repositions);
}
BENCHMARK(BM_SolveFiveHardestShippedLevels)->Unit(benchmark::kMillisecond);

// A ring of four cars that hold each other, beside eight free cars: the search
// visits every way of having cleared or moved some of them.
void BM_ProveUnsolvable(benchmark::State& state) {
    Board board = testing::BoardFromArt({
        "...#......",
        "#aab......",
        ".d.b......",
        ".dcc.#....",
        ".#........",
        "efghijkl..",
        "efghijkl..",
    });
    std::size_t states = 0;
    for (auto _ : state) {
        SolveResult result = Solve(board);
        states = result.statesExplored;
        benchmark::DoNotOptimize(result.carsThatNeverLeave.data());
    }
    state.counters["states"] = static_cast<double>(states);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ProveUnsolvable)->Unit(benchmark::kMillisecond);

// The hint button's search on the shipped level with the most cars, from its
// start (arg 0) and from half-way through its solution (arg 1), on one thread.
void BM_HintOnTheLargestLevel(benchmark::State& state) {
    LevelDatabase database = LoadLevelDatabase(std::string(VELMORA_ASSETS_DIR) + "/levels.json");
    int largest = 0;
    for (int i = 0; i < database.LevelsCount(); ++i) {
        if (database.GetLevel(i)->movableObjects.size() > database.GetLevel(largest)->movableObjects.size())
            largest = i;
    }
    const Board start = BoardFromLevel(*database.GetLevel(largest));
    const SolveResult solution = Solve(start);
    CarPositions positions = StartPositions(start);
    const std::size_t steps = state.range(0) == 0 ? 0 : solution.swipes.size() / 2;
    for (std::size_t i = 0; i < steps; ++i)
        ApplySwipe(start, positions, solution.swipes[i].car, solution.swipes[i].direction);
    HintBoard hint;
    hint.columns = start.columns;
    hint.rows = start.rows;
    for (const CellRect& o : start.obstacles)
        hint.obstacles.push_back({o.column, o.row, o.columns, o.rows});
    for (std::size_t car = 0; car < start.cars.size(); ++car) {
        if (positions[car] == kGone)
            continue;
        const CellRect c = CarCells(start, positions, static_cast<int>(car));
        hint.cars.push_back({{c.column, c.row, c.columns, c.rows}, start.cars[car].axis == CarAxis::kAcross});
    }
    for (auto _ : state) {
        std::optional<HintMove> move = FindHint(hint);
        benchmark::DoNotOptimize(move);
    }
    state.counters["level"] = largest;
    state.counters["cars"] = static_cast<double>(hint.cars.size());
}
BENCHMARK(BM_HintOnTheLargestLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::level_tools

BENCHMARK_MAIN();
