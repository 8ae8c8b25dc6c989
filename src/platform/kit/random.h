#pragma once
// The uniform random generator of the platform: a Mersenne twister (std::mt19937)
// with distributions of our own, so that one seed gives the same numbers with
// every standard library. Random is the process-wide generator that game code
// draws from; the harness's --seed fixes it, and it is seeded again with
// kDefaultSeed whenever a runtime ends, so tests start alike.

#include <cstdint>
#include <random>

namespace velmora {

class RandomGenerator {
  public:
    static constexpr uint32_t kDefaultSeed = 5489u;

    explicit RandomGenerator(uint32_t seed = kDefaultSeed) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t seed() const { return seed_; }

    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max], both ends included.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float Value();

  private:
    std::mt19937 engine_;
    uint32_t seed_ = kDefaultSeed;
};

class Random {
  public:
    static void Seed(uint32_t seed) { Generator().Seed(seed); }
    // Seeds from the system's entropy and returns the seed, for the log.
    static uint32_t SeedFromEntropy();
    static int Range(int min, int maxExclusive) { return Generator().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float Value() { return Generator().Value(); }

    static RandomGenerator& Generator();
};

}  // namespace velmora
