#include "platform/kit/random.h"

#include <algorithm>

#include "platform/core/statics.h"

namespace velmora {

void RandomGenerator::Seed(uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Draws above the last whole multiple of the span are redrawn, so that every
    // value is equally likely.
    const uint64_t limit = (uint64_t{1} << 32) / span * span;
    uint64_t r = 0;
    do {
        r = engine_();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float RandomGenerator::Value() {
    return static_cast<float>(static_cast<double>(engine_()) / 4294967295.0);
}

float RandomGenerator::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Rounding may step just past an end.
    return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

uint32_t Random::SeedFromEntropy() {
    uint32_t seed = std::random_device{}();
    Seed(seed);
    return seed;
}

RandomGenerator& Random::Generator() {
    static RandomGenerator* generator = [] {
        auto* g = new RandomGenerator();
        Statics::OnRuntimeEnd([g] { g->Seed(RandomGenerator::kDefaultSeed); });
        return g;
    }();
    return *generator;
}

}  // namespace velmora
