// The largest level of the shipped pack in play at 540 x 960 (BENCH_WINDOW
// gives another size): one frame of 1/60 s run and drawn, the GPU finished.
// Steady play is the board at rest with the pedestrians walking; driving has
// the solver's swipes arriving one after another, so that a car is always on
// the move. Counters give the CPU time of every thread a frame (the renderer's
// own threads too), the process's peak memory, the renderers drawn in the last
// frame and the mean share of the picture drawn again a frame; at the end the
// kept picture is checked against a whole redraw of the same frame (the pixels
// that differ, which should be none).
//
// BENCH_LEVEL plays another level of the pack; BENCH_SHOT=PREFIX writes the
// last frame of each benchmark to PREFIX<name>.png.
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
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "app/harness/headless_options.h"
#include "app/harness/headless_run.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solver.h"
#include "content/game_assets.h"
#include "level/level_database.h"
#include "level/level_objects_spawner.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/png_writer.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"
#include "support/one_level_file.h"
#include "traffic/movable_controller.h"

namespace {

using velmora::Vec2;
using velmora::Vec3;
using velmora::desktop::DesktopGame;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesBetweenSwipes = 45;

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

// The level with the most cells, then the most pieces.
int LargestLevel(const velmora::content::GameAssets& assets) {
    const auto& levels = assets.levels.levels;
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

Vec2 ScreenVector(velmora::level_tools::ScreenDirection d) {
    switch (d) {
        case velmora::level_tools::ScreenDirection::kLeft:
            return Vec2(-1, 0);
        case velmora::level_tools::ScreenDirection::kRight:
            return Vec2(1, 0);
        case velmora::level_tools::ScreenDirection::kUp:
            return Vec2(0, 1);
        case velmora::level_tools::ScreenDirection::kDown:
            break;
    }
    return Vec2(0, -1);
}

// The largest level in its window, in play: the cars have popped in, the
// camera has turned, and a tap has started play and faded the start panel.
class LargestLevelInPlay {
  public:
    LargestLevelInPlay() {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        velmora::Log::SetConsole(false);
        auto assets =
            velmora::content::LoadGameAssets(velmora::content::AssetFiles::InDirectory(VELMORA_ASSETS_DIR));
        level_ = std::getenv("BENCH_LEVEL") ? std::atoi(std::getenv("BENCH_LEVEL")) : LargestLevel(*assets);
        dataDir_ = std::filesystem::temp_directory_path() / ("velmora_bench_" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        // A fresh install past level 150 builds a random level: play that very
        // level as the first of a one-level file instead.
        std::filesystem::create_directories(dataDir_);
        velmora::harness::HeadlessOptions game;
        game.levels = velmora::testing::WriteOneLevelFile(std::string(VELMORA_ASSETS_DIR) + "/levels.json",
                                                          level_, dataDir_ / "levels.json")
                          .string();
        game.dataDir = (dataDir_ / "data").string();
        game.seed = 1;
        game.skipSplash = true;
        velmora::desktop::DesktopOptions options;
        options.window = std::getenv("BENCH_WINDOW") ? std::getenv("BENCH_WINDOW") : "540x960";
        options.noVsync = true;
        options.volume = 0;
        desktop_ = std::make_unique<DesktopGame>(options, game);
        swipes_ = velmora::level_tools::Solve(
                      velmora::level_tools::BoardFromLevel(*assets->levels.GetLevel(level_)))
                      .swipes;
        Steps(180);
        // A touch anywhere starts play; the middle of the screen is the lot.
        const velmora::Screen& screen = desktop_->runtime().Get<velmora::Screen>();
        const Vec2 middle(static_cast<float>(screen.width()) * 0.5f,
                          static_cast<float>(screen.height()) * 0.5f);
        events().PointerDown(middle);
        Steps(1);
        events().PointerUp(middle);
        Steps(120);
    }

    ~LargestLevelInPlay() {
        desktop_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            desktop_->Step(kFrame);
    }

    // The next pointer event of the solution's swipes: a press on the next
    // car's roof every kFramesBetweenSwipes frames, moves over
    // kSwipeFrames frames, and the release.
    void NextSwipeEvent() {
        ++frame_;
        if (phase_ < 0) {
            if (frame_ % kFramesBetweenSwipes != 0 || next_ >= swipes_.size() || !velmora::Camera::main())
                return;
            const velmora::level_tools::Swipe& s = swipes_[next_++];
            const int onBoard = s.car - static_cast<int>(std::count_if(gone_.begin(), gone_.end(),
                                                                       [&](int g) { return g < s.car; }));
            if (onBoard >= velmora::LevelObjectsSpawner::MovablesCount())
                return;
            if (s.leaves)
                gone_.push_back(s.car);
            velmora::MovableController& car = velmora::LevelObjectsSpawner::GetCar(onBoard);
            Vec3 aim = car.Position();
            if (auto* box = car.gameObject().GetComponent<velmora::BoxCollider>())
                aim.y = box->bounds().max().y - 0.01f;
            const Vec3 screen = velmora::Camera::main()->WorldToScreenPoint(aim);
            start_ = Vec2(screen.x, screen.y);
            direction_ = ScreenVector(s.direction);
            events().PointerDown(start_);
            phase_ = 1;
            return;
        }
        if (phase_ <= velmora::harness::kSwipeFrames) {
            events().PointerMove(start_ +
                                 direction_ * (velmora::harness::kSwipeDistance * static_cast<float>(phase_) /
                                               velmora::harness::kSwipeFrames));
            ++phase_;
        } else {
            events().PointerUp(start_ + direction_ * velmora::harness::kSwipeDistance);
            phase_ = -1;
        }
    }

    DesktopGame& desktop() { return *desktop_; }
    int level() const { return level_; }
    size_t swipesMade() const { return next_; }

  private:
    velmora::EventSystem& events() { return desktop_->runtime().Get<velmora::EventSystem>(); }

    int level_ = 0;
    std::filesystem::path dataDir_;
    std::unique_ptr<DesktopGame> desktop_;
    std::vector<velmora::level_tools::Swipe> swipes_;
    std::vector<int> gone_;
    size_t next_ = 0;
    long frame_ = 0;
    int phase_ = -1;  // -1: no finger down; else the next move
    Vec2 start_{0}, direction_{0};
};

// Pixels of the last frame as kept that a whole redraw of it draws otherwise.
int StalePixels(DesktopGame& desktop, const std::string& name) {
    int w = 1, h = 1;
    desktop.window().DrawableSize(w, h);
    velmora::desktop::FrameRenderer& renderer = desktop.renderer();
    const std::vector<uint8_t> kept = velmora::desktop::FrameRenderer::ReadPixels(w, h);
    renderer.RedrawWorld();
    renderer.Draw(desktop.runtime(), w, h);
    const std::vector<uint8_t> whole = velmora::desktop::FrameRenderer::ReadPixels(w, h);
    int stale = 0;
    for (size_t i = 0; i + 3 < kept.size(); i += 4)
        stale += kept[i] != whole[i] || kept[i + 1] != whole[i + 1] || kept[i + 2] != whole[i + 2];
    if (const char* prefix = std::getenv("BENCH_SHOT")) {
        std::string error;
        if (!velmora::desktop::WritePng(prefix + name + ".png", w, h, kept, &error))
            std::cerr << error << "\n";
    }
    return stale;
}

void Measure(benchmark::State& state, bool driving) {
    LargestLevelInPlay play;
    DesktopGame& desktop = play.desktop();
    double redrawn = 0;
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) {
        if (driving)
            play.NextSwipeEvent();
        desktop.Step(kFrame);
        redrawn += desktop.renderer().redrawnShare();
    }
    const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["allThreadsCpuMs"] = (ProcessCpuMs() - cpuBefore) / frames;
    state.counters["redrawnShare"] = redrawn / frames;
    state.counters["level"] = play.level();
    state.counters["meshes"] = desktop.renderer().meshesDrawn();
    state.counters["peakMB"] = PeakMemoryMB();
    if (driving)
        state.counters["swipes"] = static_cast<double>(play.swipesMade());
    state.counters["stalePixels"] = StalePixels(desktop, driving ? "driving" : "steady");
}

void BM_LargestLevelFrame(benchmark::State& state) {
    Measure(state, false);
}
BENCHMARK(BM_LargestLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_LargestLevelDrivingFrame(benchmark::State& state) {
    Measure(state, true);
}
BENCHMARK(BM_LargestLevelDrivingFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
