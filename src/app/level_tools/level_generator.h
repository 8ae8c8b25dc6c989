#pragma once
// Generates a level pack whose difficulty grows with the level index: larger
// grids, more cars and obstacles, more swipes, swipes that only reposition a car,
// and fewer cars free to leave at each step. Every level is proven by the solver.
// The same options give the same file, byte for byte, on every machine: the
// generator draws from its own random generator and uses no time limit.

#include <cstdint>
#include <functional>
#include <string>

namespace velmora::level_tools {

struct GeneratorOptions {
    int count = 200;
    std::uint64_t seed = 1;
    // States one proof may hold; a candidate that needs more is dropped.
    std::size_t maxStates = 200'000;
};

// Called after each level with its index, for progress output.
using GeneratorProgress = std::function<void(int level)>;

// The pack as the text of a levels file (kinds, levels, the tutorials of levels 0 and 1).
std::string GenerateLevelPack(const GeneratorOptions& options, const GeneratorProgress& progress = {});

}  // namespace velmora::level_tools
