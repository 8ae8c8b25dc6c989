// One frame of 10,000 behaviours with empty per-frame callbacks, against a plain
// loop that makes the same virtual call on the same objects.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace velmora {
namespace {

constexpr int kBehaviours = 10000;

class Empty : public Behaviour {
  public:
    // Kept out of line so that neither loop can inline it away.
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

void BM_FrameOf10000Behaviours(benchmark::State& state) {
    Log::SetConsole(false);
    Runtime runtime;
    for (int i = 0; i < kBehaviours; ++i)
        runtime.CreateObject("o")->AddComponent<Empty>();
    runtime.Frame(0);  // Start runs once
    for (auto _ : state)
        runtime.Frame(0);  // a zero frame: no physics steps, just the frame phases
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_FrameOf10000Behaviours);

// The same virtual hook through the same member pointer the runtime's walk
// uses, on base pointers the compiler cannot see through: no devirtualising.
struct HookOf : Component {
    static constexpr void (Component::*kUpdate)() = &HookOf::Update;
};

void BM_PlainLoopOf10000Calls(benchmark::State& state) {
    Log::SetConsole(false);
    Runtime runtime;
    std::vector<Component*> all;
    for (int i = 0; i < kBehaviours; ++i)
        all.push_back(&runtime.CreateObject("o")->AddComponent<Empty>());
    for (auto _ : state) {
        benchmark::DoNotOptimize(all.data());
        for (Component* c : all)
            (c->*HookOf::kUpdate)();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainLoopOf10000Calls);

}  // namespace
}  // namespace velmora
