#pragma once
// What must hold on the board after every input of a drill: no position or
// angle is not a number, no two standing pieces overlap, and a board with cars
// on it always has a legal swipe (moves in this game can always be undone, so
// a lot where no car can move was never reachable).

#include <string>
#include <vector>

namespace velmora::drills {

// Faults of the board as it stands now, each a line of text; empty when sound.
std::vector<std::string> BoardFaults();

}  // namespace velmora::drills
