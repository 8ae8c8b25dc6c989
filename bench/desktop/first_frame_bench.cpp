// The desktop's start as a player meets it: the real `velmora play` started
// as a fresh process on a fresh data directory, timed from the spawn to its
// first frame in the window (the splash, or with --skip-splash the game). The
// program marks that frame with --first-frame and exits. Counters: the time the
// program itself saw from its start-up code, the whole run to its exit and the
// peak memory of the process. BM_LevelPackLoad times the level pack's load on
// its own. Measure on two cores, as a player's machine has:
//
//   LP_NUM_THREADS=2 taskset -c 0,1 bench_first_frame
//
// VELMORA_BINARY=path/to/velmora starts another build instead. SDL's offscreen
// driver stands in where there is no display.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/level_database_loader.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct StartFigures {
    double firstFrameMs = 0;  // spawn to the first-frame line
    double programMs = 0;     // what the program measured
    double exitMs = 0;        // spawn to exit
    double peakMemoryMB = 0;
};

// A data directory of its own, removed again.
class FreshDirectory {
  public:
    FreshDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-start-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~FreshDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FreshDirectory(const FreshDirectory&) = delete;
    FreshDirectory& operator=(const FreshDirectory&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The program built with this benchmark, unless VELMORA_BINARY names another
// (an older build, for figures before and after).
std::string Program() {
    const char* other = std::getenv("VELMORA_BINARY");
    return other && *other ? other : VELMORA_BINARY;
}

std::optional<StartFigures> StartOnce(bool skipSplash, std::string& error) {
    FreshDirectory data;
    std::vector<std::string> args = {Program(),       "play",       "--window", "540x960",
                                     "--first-frame", "--data-dir", data.path()};
    if (skipSplash)
        args.emplace_back("--skip-splash");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        error = "no pipe";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point spawned = Clock::now();
    pid_t child = -1;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        error = "cannot start " + args[0];
        return std::nullopt;
    }

    StartFigures figures;
    FILE* lines = fdopen(out[0], "r");
    char buffer[4096];
    bool marked = false;
    while (!marked && fgets(buffer, sizeof buffer, lines)) {
        auto line = nlohmann::json::parse(buffer, nullptr, false);
        if (line.is_object() && line.value("type", "") == "firstFrame") {
            figures.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
            figures.programMs = line.value("ms", 0.0);
            marked = true;
        }
    }
    while (fgets(buffer, sizeof buffer, lines)) {
    }
    fclose(lines);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    figures.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
    figures.peakMemoryMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!marked || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the game printed no first-frame line or did not exit cleanly";
        return std::nullopt;
    }
    return figures;
}

void FirstFrame(benchmark::State& state, bool skipSplash) {
    std::string error;
    // One start first, so that every timed start finds the files in the page cache alike.
    static const bool warmed = StartOnce(false, error).has_value();
    (void)warmed;
    StartFigures total;
    for (auto _ : state) {
        std::optional<StartFigures> f = StartOnce(skipSplash, error);
        if (!f) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(f->firstFrameMs / 1000.0);
        total.programMs += f->programMs;
        total.exitMs += f->exitMs;
        total.peakMemoryMB = std::max(total.peakMemoryMB, f->peakMemoryMB);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["programMs"] = total.programMs / runs;
    state.counters["exitMs"] = total.exitMs / runs;
    state.counters["peakMemoryMB"] = total.peakMemoryMB;
}

void BM_FirstFrameSplash(benchmark::State& state) {
    FirstFrame(state, false);
}
void BM_FirstFrameSkipSplash(benchmark::State& state) {
    FirstFrame(state, true);
}

// The shipped level pack read and checked, as every start does before "Game" can open.
void BM_LevelPackLoad(benchmark::State& state) {
    const std::string file = std::string(VELMORA_ASSETS_DIR) + "/levels.json";
    for (auto _ : state) {
        velmora::LevelDatabase db = velmora::LoadLevelDatabase(file);
        benchmark::DoNotOptimize(db.levels.data());
    }
}
BENCHMARK(BM_LevelPackLoad)->Unit(benchmark::kMillisecond);

// One start per repetition; the median of the repetitions is the figure.
BENCHMARK(BM_FirstFrameSplash)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
BENCHMARK(BM_FirstFrameSkipSplash)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9);

}  // namespace

BENCHMARK_MAIN();
