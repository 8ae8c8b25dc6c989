// Making the background music in code: the whole 38.4 s loop at the sound
// card's rate, as the desktop's audio worker makes it once per run. Counter:
// the loop's size in megabytes.
//
//   bench_music_loop

#include <benchmark/benchmark.h>

#include "platform/desktop/music_loop.h"

namespace {

void BM_SynthesizeMusicLoop(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        std::vector<float> music = velmora::desktop::SynthesizeMusicLoop(44100);
        samples = music.size();
        benchmark::DoNotOptimize(music.data());
    }
    state.counters["MB"] = static_cast<double>(samples * sizeof(float)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SynthesizeMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
