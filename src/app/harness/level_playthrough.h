#pragma once
// Plays a level's solution in the whole headless game, pedestrians, gate
// barriers and traffic light included, the way a careful player would: each
// swipe waits until the board has come to rest and touch is open, a car
// that drives through a gate barrier waits for it to lift, and a car that ran
// into a pedestrian is sent later, from a fresh start, until it passes. The
// swipes and waits as played make a harness script that wins the level again.

#include <string>
#include <vector>

#include "app/harness/headless_options.h"
#include "app/level_tools/board.h"
#include "app/level_tools/solver.h"

namespace velmora::content {
struct GameAssets;
}

namespace velmora::harness {

struct Playthrough {
    bool won = false;
    std::string fault;   // why the level was not won; empty when it was
    std::string script;  // for `velmora levels play FILE --level I --script`, as far as it got
    int starts = 0;      // fresh starts it took
};

// `options` names the asset and level files (or `assets` holds them loaded);
// the run itself uses a scratch data directory, seed 1 and the level built directly.
Playthrough PlayThrough(const HeadlessOptions& options, int level, const level_tools::Board& board,
                        const std::vector<level_tools::Swipe>& swipes,
                        const content::GameAssets* assets = nullptr);

}  // namespace velmora::harness
