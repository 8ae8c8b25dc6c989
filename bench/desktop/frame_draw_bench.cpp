// The largest level of the shipped pack in play at 540 x 960: one frame of
// 1/60 s run and drawn, the GPU finished. Counters give the process's peak
// memory and the renderers drawn.
//
//   bench_desktop [--benchmark_filter=...]   (SDL_VIDEODRIVER=offscreen without a display)

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/desktop/desktop_app.h"
#include "app/harness/headless_options.h"
#include "content/game_assets.h"
#include "level/level_database.h"
#include "platform/core/log.h"
#include "platform/desktop/frame_renderer.h"
#include "support/one_level_file.h"

namespace {

// CPU time of every thread of the process (the renderer's own threads too).
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double PeakMemoryMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1;
}

// The level with the most cells, then the most pieces: 190 of the shipped pack.
int LargestLevel() {
    auto assets =
        velmora::content::LoadGameAssets(velmora::content::AssetFiles::InDirectory(VELMORA_ASSETS_DIR));
    const auto& levels = assets->levels.levels;
    int best = 0;
    auto weight = [&](int i) {
        const auto& l = *levels[static_cast<size_t>(i)];
        return std::make_pair(l.size.x * l.size.y, l.obstacles.size() + l.movableObjects.size());
    };
    for (int i = 1; i < static_cast<int>(levels.size()); ++i)
        if (weight(i) > weight(best))
            best = i;
    return best;
}

void BM_LargestLevelFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    velmora::Log::SetConsole(false);
    const int level = LargestLevel();
    auto dataDir = std::filesystem::temp_directory_path() / ("velmora_bench_" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    // A fresh install past level 150 builds a random level: play that very
    // level as the first of a one-level file instead.
    std::filesystem::create_directories(dataDir);
    velmora::harness::HeadlessOptions game;
    game.levels = velmora::testing::WriteOneLevelFile(std::string(VELMORA_ASSETS_DIR) + "/levels.json", level,
                                                      dataDir / "levels.json")
                      .string();
    game.dataDir = (dataDir / "data").string();
    game.seed = 1;
    game.skipSplash = true;
    velmora::desktop::DesktopOptions options;
    options.window = std::getenv("BENCH_WINDOW") ? std::getenv("BENCH_WINDOW") : "540x960";
    options.noVsync = true;
    options.volume = 0;
    {
        velmora::desktop::DesktopGame desktop(options, game);
        // Into play: the cars have popped in and the camera has turned.
        for (int i = 0; i < 180; ++i)
            desktop.Step(1.0f / 60.0f);
        const double cpuBefore = ProcessCpuMs();
        for (auto _ : state)
            desktop.Step(1.0f / 60.0f);
        state.counters["allThreadsCpuMs"] =
            (ProcessCpuMs() - cpuBefore) /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["level"] = level;
        state.counters["meshes"] = desktop.renderer().meshesDrawn();
        state.counters["peakMB"] = PeakMemoryMB();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_LargestLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
