// A screenshot written as PNG: the picture of docs/screenshot.png encoded again,
// with the bytes written as a counter.
//
//   bench_desktop --benchmark_filter=PngEncode

#include <benchmark/benchmark.h>

#include <stb_image.h>

#include <cstdint>
#include <vector>

#include "platform/desktop/png_writer.h"

namespace {

// The file is read and decoded before the timed loop, so the measured time is that of EncodePng
// and freeing its result.
void BM_PngEncodeScreenshot(benchmark::State& state) {
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb_image return four bytes a pixel whatever the file holds;
    // channels receives the file's own count.
    stbi_uc* pixels = stbi_load(VELMORA_SCREENSHOT, &width, &height, &channels, 4);
    if (!pixels) {
        state.SkipWithError("cannot read " VELMORA_SCREENSHOT);
        return;
    }
    // Widened to size_t before multiplying, so a large picture cannot overflow int.
    const std::vector<uint8_t> rgba(pixels,
                                    pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> png = velmora::desktop::EncodePng(width, height, rgba);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["width"] = width;
    state.counters["height"] = height;
    state.counters["pngBytes"] = static_cast<double>(bytes);
    // Four bytes a pixel: 540 x 960 would give 2,073,600.
    state.counters["rawBytes"] = static_cast<double>(rgba.size());
}
BENCHMARK(BM_PngEncodeScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
