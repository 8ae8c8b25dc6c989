// `velmora play --headless` as a player's data directory on disk sees it: the
// largest shipped level (996) played to its win by the solver's script, from
// the start of the game to the final state line, saves and all. The counter
// is game time over wall time.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/harness/headless_run.h"
#include "app/harness/level_playthrough.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solver.h"
#include "level/level_database_loader.h"
#include "support/one_level_file.h"

namespace velmora {
namespace {

constexpr int kLargestLevel = 996;

// The game time of the run: the "time" of its last state line.
double GameSeconds(const std::string& out) {
    const size_t line = out.rfind("{\"type\":\"state\",\"time\":");
    if (line == std::string::npos)
        return 0;
    return std::stod(out.substr(line + std::string("{\"type\":\"state\",\"time\":").size()));
}

// A release run keeps the engine log off; a development run (`--development`)
// has it on, its lines going to the output as JSON lines, and test ad units.
void PlayLargestLevel(benchmark::State& state, bool development) {
    // Beside the build, not in a tmpfs: the saves go to a real disk.
    const std::filesystem::path dir =
        std::filesystem::current_path() / ("velmora-headless-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    harness::HeadlessOptions options;
    options.headless = true;
    options.development = development;
    options.levels = testing::WriteOneLevelFile(std::string(VELMORA_ASSETS_DIR) + "/levels.json",
                                                kLargestLevel, dir / "levels.json")
                         .string();
    {
        LevelDatabase levels = LoadLevelDatabase(options.levels);
        const level_tools::Board board = level_tools::BoardFromLevel(*levels.GetLevel(0));
        const harness::Playthrough played =
            harness::PlayThrough(options, 0, board, level_tools::Solve(board).swipes);
        if (!played.won) {
            state.SkipWithError(("the solution does not win: " + played.fault).c_str());
            return;
        }
        std::ofstream(dir / "solution.txt") << played.script;
    }
    options.script = (dir / "solution.txt").string();
    options.seed = 1;
    options.skipSplash = true;
    double game = 0, wall = 0;
    int run = 0;
    for (auto _ : state) {
        options.dataDir = (dir / ("data-" + std::to_string(run++))).string();
        std::ostringstream out, err;
        const auto t0 = std::chrono::steady_clock::now();
        const int status = harness::RunHeadless(options, out, err);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        if (status != 0)
            state.SkipWithError(("the run failed: " + err.str()).c_str());
        game += GameSeconds(out.str());
        wall += s;
    }
    std::filesystem::remove_all(dir);
    state.counters["game_s"] = run ? game / run : 0;
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
}
void BM_HeadlessPlayLargestLevel(benchmark::State& state) {
    PlayLargestLevel(state, false);
}
BENCHMARK(BM_HeadlessPlayLargestLevel)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_HeadlessPlayLargestLevelLogOn(benchmark::State& state) {
    PlayLargestLevel(state, true);
}
BENCHMARK(BM_HeadlessPlayLargestLevelLogOn)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
