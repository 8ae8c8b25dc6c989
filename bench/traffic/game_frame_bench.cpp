// A frame of the real game on the largest shipped level (190: 12 x 16, 51 cars,
// 20 obstacles), played through HeadlessGame as `velmora play --headless` plays
// it: pools, UI, pedestrians, physics and the touch input, with the solver's
// swipes arriving as pointer events, a new one every 45 frames, so that cars are
// always driving out. Each iteration is one frame; p50, p99 and the worst frame
// are counters, in microseconds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/harness/headless_game.h"
#include "app/harness/headless_run.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solver.h"
#include "level/level_objects_spawner.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "support/one_level_file.h"
#include "traffic/movable_controller.h"

namespace velmora {
namespace {

constexpr int kLargestLevel = 996;  // 40 cars on 13 x 15
constexpr int kFramesBetweenSwipes = 45;

Vec2 ScreenVector(level_tools::ScreenDirection d) {
    switch (d) {
        case level_tools::ScreenDirection::kLeft:
            return Vec2(-1, 0);
        case level_tools::ScreenDirection::kRight:
            return Vec2(1, 0);
        case level_tools::ScreenDirection::kUp:
            return Vec2(0, 1);
        case level_tools::ScreenDirection::kDown:
            break;
    }
    return Vec2(0, -1);
}

// Queues the pointer events of the solution's swipes, one event a frame, as
// the harness's swipe does.
class SwipePlayer {
  public:
    SwipePlayer(harness::HeadlessGame& game, std::vector<level_tools::Swipe> swipes)
        : game_(game), swipes_(std::move(swipes)) {}

    void BeforeFrame(int frame) {
        EventSystem& events = game_.runtime().Get<EventSystem>();
        if (phase_ < 0) {
            if (frame % kFramesBetweenSwipes != 0 || next_ >= swipes_.size() || !Camera::main())
                return;
            const level_tools::Swipe& s = swipes_[next_++];
            const int onBoard = s.car - static_cast<int>(std::count_if(gone_.begin(), gone_.end(),
                                                                       [&](int g) { return g < s.car; }));
            if (onBoard >= LevelObjectsSpawner::MovablesCount())
                return;
            if (s.leaves)
                gone_.push_back(s.car);
            MovableController& car = LevelObjectsSpawner::GetCar(onBoard);
            Vec3 aim = car.Position();
            if (auto* box = car.gameObject().GetComponent<BoxCollider>())
                aim.y = box->bounds().max().y - 0.01f;
            const Vec3 screen = Camera::main()->WorldToScreenPoint(aim);
            start_ = Vec2(screen.x, screen.y);
            direction_ = ScreenVector(s.direction);
            events.PointerDown(start_);
            phase_ = 1;
            return;
        }
        const Vec2 at = start_ + direction_ * (harness::kSwipeDistance * static_cast<float>(phase_) /
                                               harness::kSwipeFrames);
        if (phase_ <= harness::kSwipeFrames) {
            events.PointerMove(at);
            ++phase_;
        } else {
            events.PointerUp(start_ + direction_ * harness::kSwipeDistance);
            phase_ = -1;
        }
    }

  private:
    harness::HeadlessGame& game_;
    std::vector<level_tools::Swipe> swipes_;
    std::vector<int> gone_;
    size_t next_ = 0;
    int phase_ = -1;  // -1: no finger down; else the next move
    Vec2 start_{0}, direction_{0};
};

void BM_LargestLevelGameFrame(benchmark::State& state) {
    Log::SetEnabled(false);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora-game-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    harness::HeadlessOptions options;
    options.levels = testing::WriteOneLevelFile(std::string(VELMORA_ASSETS_DIR) + "/levels.json",
                                                kLargestLevel, dir / "levels.json")
                         .string();
    options.dataDir = (dir / "data").string();
    options.seed = 1;
    options.skipSplash = true;
    std::vector<double> micros;
    {
        harness::HeadlessGame game(options);
        game.Start();
        for (int i = 0; i < 180; ++i)  // the cars pop in, the camera turns to the game
            game.Frame();
        SwipePlayer player(
            game, level_tools::Solve(level_tools::BoardFromLevel(*game.assets().levels.GetLevel(0))).swipes);
        int frame = 0;
        for (auto _ : state) {
            player.BeforeFrame(frame++);
            const auto t0 = std::chrono::steady_clock::now();
            game.Frame();
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            state.SetIterationTime(s);
            micros.push_back(s * 1e6);
        }
        state.counters["cars left"] = LevelObjectsSpawner::MovablesCount();
    }
    std::filesystem::remove_all(dir);
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_LargestLevelGameFrame)->UseManualTime()->Iterations(2400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
