#pragma once
// Generates a level pack that follows the difficulty curve: each level is laid
// out around a shape, filled with cars, proven by the solver and polished until
// its shortest solution asks what its place in the pack asks. The same options
// give the same file, byte for byte, on every machine and with any number of
// jobs: every level draws from a random generator of its own, seeded from the
// pack's seed and its index, and no time limit decides anything.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora::level_tools {

struct GeneratorOptions {
    int count = 1000;
    std::uint64_t seed = 1;
    // States one proof may hold; a candidate that needs more is dropped, which
    // also keeps every shipped level quick to solve for a hint.
    std::size_t maxStates = 20'000;
    int jobs = 1;  // levels made at once
};

// Called once a level is made, with its index, from the calling thread.
using GeneratorProgress = std::function<void(int level)>;

// The pack as the text of a levels file (kinds, levels, the tutorials of levels 0 and 1).
std::string GenerateLevelPack(const GeneratorOptions& options, const GeneratorProgress& progress = {});

}  // namespace velmora::level_tools
