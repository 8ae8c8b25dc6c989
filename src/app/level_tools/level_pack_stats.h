#pragma once
// A summary of a level pack per band of 50 levels: grid sizes, cars, obstacles
// and the least swipes, as a Markdown table for the level documentation.

#include <string>

#include "app/level_tools/solver.h"
#include "level/level_database.h"

namespace velmora::level_tools {

inline constexpr int kStatsBand = 50;

std::string LevelPackStats(const LevelDatabase& database, const std::string& file,
                           const SolveOptions& options = {});

}  // namespace velmora::level_tools
