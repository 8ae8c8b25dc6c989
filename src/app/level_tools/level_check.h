#pragma once
// The level designer's check of a levels file: everything the loader refuses
// (kinds, cells, overlaps, bounds, angles), then per level that some sequence of
// swipes clears it, that the whole grid is on screen in the menu and the game
// framing, and that a tutorial's steps can be played in their order.

#include <functional>
#include <string>
#include <vector>

#include "app/level_tools/solver.h"
#include "level/level_database.h"

namespace velmora::level_tools {

struct CheckFault {
    std::string file;
    int level = -1;     // index into the file's levels; -1 for a fault of the file or its kinds
    std::string place;  // where in the level (a JSON path below it), or in the file
    std::string message;

    // "FILE: level I: PLACE: FAULT", or "FILE: PLACE: FAULT" outside the levels.
    std::string ToString() const;
};

struct CheckReport {
    std::vector<CheckFault> faults;
    // Levels whose search stopped at the cap: neither proven solvable nor not.
    std::vector<CheckFault> undecided;
    bool unreadable = false;  // the file cannot be read or is not JSON

    // 0 clean, 1 faults found, 2 the file cannot be read or parsed, 3 no fault but
    // a search cap stood in the way of a verdict.
    int ExitStatus() const;
};

// Plays a solved level in the game: why its solution did not win it, or empty.
using PlaybackCheck = std::function<std::string(int level, const Board& board, const SolveResult& solution)>;

CheckReport CheckLevelFile(const std::string& file, const SolveOptions& options = {},
                           const PlaybackCheck& playback = {});

// The checks after loading, for a database already in hand.
CheckReport CheckLevels(const LevelDatabase& database, const std::string& file,
                        const SolveOptions& options = {}, const PlaybackCheck& playback = {});

// The checks of one level (framing, solvability, the played solution), and of
// the tutorials, which CheckLevels runs after every level.
CheckReport CheckLevel(const LevelDatabase& database, int index, const std::string& file,
                       const SolveOptions& options, const PlaybackCheck& playback);
CheckReport CheckTutorials(const LevelDatabase& database, const std::string& file,
                           const SolveOptions& options);

// Why a grid of this size is not wholly on screen in some framing, or empty.
std::string CameraFitFault(Vec2i size);

}  // namespace velmora::level_tools
