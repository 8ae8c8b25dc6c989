#pragma once
// The level tools' board of a loaded level: each piece's cells as the game's
// own placement rule covers them.

#include "app/level_tools/board.h"
#include "level/field_element.h"
#include "level/level.h"
#include "level/tutorial_data.h"

namespace velmora::level_tools {

// The block of cells a piece of footprint `element` covers at `anchor` and `angle`
// (a quarter turn). A piece off the grid keeps its off-grid cells.
CellRect PieceCells(const FieldElement& element, Vec2i anchor, int angle);

// Cars at 90 or 270 degrees (and their negative twins) lie across the board.
CarAxis AxisOfAngle(int angle);

// The board of a level that has passed the loader's checks (valid angles, every
// piece on the grid, no two on one cell).
Board BoardFromLevel(const Level& level);

ScreenDirection ScreenDirectionOf(SwipeDirection direction);
SwipeDirection SwipeDirectionOf(ScreenDirection direction);

}  // namespace velmora::level_tools
