/*
 * Turns a loaded level into the solver's plain Board and maps swipe directions between the game's
 * enum and the tools' one. BoardFromLevel takes each piece's cells from the game's own footprint
 * code, through PieceCells, and reads a car's axis from its angle.
 */
#include "app/level_tools/board_from_level.h"

#include <algorithm>

namespace velmora::level_tools {

// Takes the smallest block around all the cells: corners (2,3) and (3,5) give column 2, row 3, 2
// columns, 3 rows. The +1 is there because both corners are included.
CellRect PieceCells(const FieldElement& element, Vec2i anchor, int angle) {
    std::vector<Vec2i> cells = element.GetGridCells(anchor, angle);
    // front() below needs at least one cell; an empty footprint becomes a block of no size at the
    // anchor.
    if (cells.empty())
        return CellRect{anchor.x, anchor.y, 0, 0};
    Vec2i low = cells.front(), high = cells.front();
    for (Vec2i cell : cells) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    return CellRect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

CarAxis AxisOfAngle(int angle) {
    // The remainder keeps the sign in C++, so -90 gives -90 and 270 gives 90; comparing with 0
    // covers both.
    return angle % 180 != 0 ? CarAxis::kAcross : CarAxis::kAlong;
}

Board BoardFromLevel(const Level& level) {
    Board board;
    board.columns = level.size.x;
    board.rows = level.size.y;
    for (const ObstacleData& obstacle : level.obstacles)
        board.obstacles.push_back(
            PieceCells(obstacle.element->fieldElement, obstacle.position, obstacle.angle));
    for (const MovableObjectData& car : level.movableObjects) {
        board.cars.push_back(
            BoardCar{PieceCells(car.element->fieldElement, car.position, car.angle), AxisOfAngle(car.angle)});
    }
    return board;
}

ScreenDirection ScreenDirectionOf(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left:
            return ScreenDirection::kLeft;
        case SwipeDirection::Right:
            return ScreenDirection::kRight;
        case SwipeDirection::Top:
            return ScreenDirection::kUp;
        case SwipeDirection::Down:
            return ScreenDirection::kDown;
    }
    return ScreenDirection::kUp;
}

SwipeDirection SwipeDirectionOf(ScreenDirection direction) {
    switch (direction) {
        case ScreenDirection::kLeft:
            return SwipeDirection::Left;
        case ScreenDirection::kRight:
            return SwipeDirection::Right;
        case ScreenDirection::kUp:
            return SwipeDirection::Top;
        case ScreenDirection::kDown:
            return SwipeDirection::Down;
    }
    return SwipeDirection::Top;
}

}  // namespace velmora::level_tools
