#pragma once
// The hint button's search: the solver's first swipe of a shortest solution
// from the board the game hands over.

#include <optional>

#include "app/level_tools/board.h"
#include "presentation/hint_controller.h"

namespace velmora::level_tools {

Board BoardOf(const HintBoard& hint);
// The first swipe of a shortest solution, or nullopt when the board cannot be
// cleared (or its search stops at the cap, which no shipped level reaches).
std::optional<HintMove> FindHint(const HintBoard& board);

}  // namespace velmora::level_tools
