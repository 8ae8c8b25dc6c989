// The solver over the shipped pack, over its five levels that need the most
// search, and over a proof that a board cannot be cleared (every reachable
// state visited).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/level_tools/board_art.h"
#include "app/level_tools/board_from_level.h"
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

}  // namespace
}  // namespace velmora::level_tools

BENCHMARK_MAIN();
