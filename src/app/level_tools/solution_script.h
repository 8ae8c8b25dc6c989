#pragma once
// A solution written as a headless harness script, so it can be played back:
// `swipe I DIR` lines with waits long enough for the car to finish, then `state`.

#include <string>

#include "app/level_tools/solver.h"

namespace velmora::level_tools {

// A car that leaves drives the road round the lot before it is gone; one that
// only repositions settles after a short bounce. Both exceed the 0.5 s touch lock.
inline constexpr const char* kWaitForLevelStart = "2.0";
inline constexpr const char* kWaitAfterLeaving = "6.0";
inline constexpr const char* kWaitAfterRepositioning = "1.0";

// The script for `level`, headed by comments with the swipe count; for a level that
// is not solved, only comment lines saying why.
std::string SolutionScript(int level, const SolveResult& result);
// The comment lines that head a solved level's script.
std::string SolutionHeader(int level, const SolveResult& result);

}  // namespace velmora::level_tools
