#pragma once
// Which body colour each car of a level wears: an index into a palette of
// `paletteSize` colours per car placement, so that two cars whose cells share
// an edge never wear the same one. Cars touching only at a corner differ too
// where the palette allows, and colours are spread evenly over the board.

#include <vector>

namespace velmora {

struct Level;

// Cars are coloured in smallest-last order (a car is taken off the board once
// it has the fewest neighbours left, and coloured in the reverse order), so a
// car never meets more coloured neighbours than the board's degeneracy: at
// most five for cars on a grid, which six colours always cover.
std::vector<int> PickCarColours(const Level& level, int paletteSize);

// For each car placement, the placements (by index) whose cells share an edge
// with its own.
std::vector<std::vector<int>> TouchingCars(const Level& level);

}  // namespace velmora
