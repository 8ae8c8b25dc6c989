// Steady play allocates nothing: 600 frames of the largest shipped level after
// some cars were sent out and have gone (pedestrians walking, traffic lights
// flickering, the lot's animations and the HUD running), with every operator
// new of this program counted, on every thread.
//
// VELMORA_ALLOCATION_TRACE=1 prints the call stack of each counted allocation
// (addresses; resolve them with addr2line -e test_steady_allocations).

#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "app/harness/headless_game.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solver.h"
#include "level/level_objects_spawner.h"
#include "platform/core/log.h"
#include "support/one_level_file.h"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

thread_local bool tTracing = false;  // the trace itself allocates

void* Allocate(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed) && !tTracing) {
        ++gAllocations;
        if (std::getenv("VELMORA_ALLOCATION_TRACE")) {
            tTracing = true;
            void* frames[40];
            const int n = backtrace(frames, 40);
            backtrace_symbols_fd(frames, n, STDERR_FILENO);
            (void)!write(STDERR_FILENO, "--\n", 3);
            tTracing = false;
        }
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The standard library's temporary buffers (stable_sort) ask for the nothrow
// form; it must come from the same heap as the delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace velmora {
namespace {

constexpr int kLargestLevel = 996;  // 40 cars on 13 x 15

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

TEST(SteadyPlay, AllocatesNothingPerFrame) {
    Log::SetConsole(false);
    char name[] = "/tmp/velmora-steady-XXXXXX";
    const std::filesystem::path dir = mkdtemp(name);
    harness::HeadlessOptions options;
    options.levels = testing::WriteOneLevelFile(std::string(VELMORA_ASSETS_DIR) + "/levels.json",
                                                kLargestLevel, dir / "levels.json")
                         .string();
    options.dataDir = (dir / "data").string();
    options.seed = 1;
    options.skipSplash = true;
    {
        harness::HeadlessGame game(options);
        game.Start();
        for (int i = 0; i < 180; ++i)  // the cars pop in, the camera turns to the game
            game.Frame();
        ASSERT_GE(LevelObjectsSpawner::MovablesCount(), 40);

        // Send the first cars of a solution on their way out.
        const level_tools::SolveResult solution =
            level_tools::Solve(level_tools::BoardFromLevel(*game.assets().levels.GetLevel(0)));
        ASSERT_EQ(solution.outcome, level_tools::SolveOutcome::kSolved);
        std::vector<int> gone;  // level indices of the cars sent out
        for (const level_tools::Swipe& swipe : solution.swipes) {
            if (gone.size() == 3)
                break;
            const int onBoard =
                swipe.car - static_cast<int>(std::count_if(gone.begin(), gone.end(),
                                                           [&](int g) { return g < swipe.car; }));
            ASSERT_TRUE(game.Swipe(LevelObjectsSpawner::GetCar(onBoard), ScreenVector(swipe.direction)));
            for (int i = 0; i < (swipe.leaves ? 40 : 70); ++i)  // past the touch lock, or the bounce
                game.Frame();
            if (swipe.leaves)
                gone.push_back(swipe.car);
        }
        ASSERT_EQ(gone.size(), 3u);
        // Their routes end, they go back to their pools and the progress is
        // saved: events, each allocating what it needs. Then the lot is steady.
        for (int i = 0; i < 600; ++i)
            game.Frame();
        // Frames run far faster than real time here: the last changes may still
        // be on their way to the disk.
        ASSERT_TRUE(game.session().prefs().SaveIfChanged());

        gAllocations = 0;
        gCounting = true;
        for (int i = 0; i < 600; ++i)
            game.Frame();
        gCounting = false;
        EXPECT_EQ(gAllocations.load(), 0) << "allocations in 600 steady frames";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmora
