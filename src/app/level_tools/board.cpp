/*
 * Holds the sliding rules on plain data: a Board that stays fixed and one byte per car that
 * changes. StartPositions makes the bytes, CarCells turns one back into a block of cells, and
 * Occupancy paints those blocks into a grid that SlideCar walks through. ApplySwipe writes the
 * outcome back to the positions, while CountFreeCars only tries the slides. An Occupancy is a
 * snapshot, so it must be built or Reset from the same positions that go to SlideCar with it.
 */
#include "app/level_tools/board.h"

#include "platform/core/check.h"

namespace velmora::level_tools {

std::string_view ScreenDirectionName(ScreenDirection direction) {
    switch (direction) {
        case ScreenDirection::kLeft:
            return "left";
        case ScreenDirection::kRight:
            return "right";
        case ScreenDirection::kUp:
            return "up";
        case ScreenDirection::kDown:
            return "down";
    }
    return "?";
}

ScreenDirection DirectionAlong(CarAxis axis, bool towardsLarger) {
    // Rows count from the top, so a larger row is further down the screen.
    if (axis == CarAxis::kAcross)
        return towardsLarger ? ScreenDirection::kRight : ScreenDirection::kLeft;
    return towardsLarger ? ScreenDirection::kDown : ScreenDirection::kUp;
}

bool MovesTowardsLarger(ScreenDirection direction) {
    return direction == ScreenDirection::kRight || direction == ScreenDirection::kDown;
}

bool OnAxis(CarAxis axis, ScreenDirection direction) {
    bool horizontal = direction == ScreenDirection::kLeft || direction == ScreenDirection::kRight;
    // True when both sides agree: a horizontal swipe on an across car, or a vertical swipe on an
    // along car.
    return horizontal == (axis == CarAxis::kAcross);
}

CarPositions StartPositions(const Board& board) {
    // Each coordinate is narrowed to one byte below, and 0xFF is taken by kGone, so larger grids
    // are refused here.
    VELMORA_CHECK(board.columns <= kMaxGridSide && board.rows <= kMaxGridSide,
                  "grid too large for the solver");
    CarPositions positions;
    positions.reserve(board.cars.size());
    for (const BoardCar& car : board.cars)
        positions.push_back(
            static_cast<std::uint8_t>(car.axis == CarAxis::kAcross ? car.cells.column : car.cells.row));
    return positions;
}

// The car must still be on the board: kGone isn't tested here and would be read as coordinate 255.
CellRect CarCells(const Board& board, const CarPositions& positions, int car) {
    const BoardCar& data = board.cars[static_cast<std::size_t>(car)];
    CellRect cells = data.cells;
    if (data.axis == CarAxis::kAcross)
        cells.column = positions[static_cast<std::size_t>(car)];
    else
        cells.row = positions[static_cast<std::size_t>(car)];
    return cells;
}

Occupancy::Occupancy(const Board& board, const CarPositions& positions) : columns_(board.columns) {
    Reset(board, positions);
}

void Occupancy::Reset(const Board& board, const CarPositions& positions) {
    columns_ = board.columns;
    // Clears every cell to 0 before painting, so nothing of the earlier positions remains.
    cells_.assign(static_cast<std::size_t>(board.columns) * static_cast<std::size_t>(board.rows), 0);
    for (const CellRect& obstacle : board.obstacles)
        Fill(obstacle, 1);
    for (std::size_t car = 0; car < board.cars.size(); ++car) {
        // A car that has left has no cells; painting it from 255 would write outside the grid.
        if (positions[car] != kGone)
            Fill(CarCells(board, positions, static_cast<int>(car)), 1);
    }
}

// Writes without a bounds check, so the block must lie inside the grid. A block with zero columns
// or rows writes nothing.
void Occupancy::Fill(const CellRect& rect, std::uint8_t value) {
    for (int row = rect.row; row < rect.row + rect.rows; ++row) {
        for (int column = rect.column; column < rect.column + rect.columns; ++column)
            cells_[Index(column, row)] = value;
    }
}

// The car's own cells are marked in `occupancy` too, but the walk starts just past its leading
// edge and moves away, so it never meets itself.
Slide SlideCar(const Board& board, const Occupancy& occupancy, const CarPositions& positions, int car,
               ScreenDirection direction) {
    const BoardCar& data = board.cars[static_cast<std::size_t>(car)];
    VELMORA_CHECK(positions[static_cast<std::size_t>(car)] != kGone, "swiped a car that has left");
    VELMORA_CHECK(OnAxis(data.axis, direction), "swipe across the car's axis");
    const CellRect cells = CarCells(board, positions, car);
    const bool across = data.axis == CarAxis::kAcross;
    const int step = MovesTowardsLarger(direction) ? 1 : -1;
    const int limit = across ? board.columns : board.rows;
    // The line of cells just ahead of the car's leading edge, and the lane's width.
    int lead = across ? (step > 0 ? cells.column + cells.columns : cells.column - 1)
                      : (step > 0 ? cells.row + cells.rows : cells.row - 1);
    const int laneFirst = across ? cells.row : cells.column;
    const int laneWidth = across ? cells.rows : cells.columns;

    Slide slide;
    // On 6 columns, a car on columns 1 and 2 swiped right starts with lead 3. An obstacle at
    // column 4 stops it after 1 cell; with a clear lane, lead runs through 3, 4 and 5 to the limit
    // 6 and the car leaves. A car already at the edge skips the loop and leaves with 0 cells.
    while (lead >= 0 && lead < limit) {
        // One occupied cell anywhere across the car's width stops it, so the whole line is tested
        // before the step counts.
        for (int i = laneFirst; i < laneFirst + laneWidth; ++i) {
            bool blocked = across ? occupancy.Occupied(lead, i) : occupancy.Occupied(i, lead);
            if (blocked)
                return slide;
        }
        ++slide.cells;
        lead += step;
    }
    slide.leaves = true;
    return slide;
}

Slide ApplySwipe(const Board& board, CarPositions& positions, int car, ScreenDirection direction) {
    Occupancy occupancy(board, positions);
    Slide slide = SlideCar(board, occupancy, positions, car, direction);
    std::uint8_t& position = positions[static_cast<std::size_t>(car)];
    // Leaving must be tested first, since `cells` then only counts the steps to the edge.
    // Otherwise the start shifts by the distance: from 3, two cells left gives 1.
    if (slide.leaves)
        position = kGone;
    else
        position = static_cast<std::uint8_t>(position +
                                             (MovesTowardsLarger(direction) ? slide.cells : -slide.cells));
    return slide;
}

int CountFreeCars(const Board& board, const CarPositions& positions) {
    // One snapshot serves all the trial slides because none of them changes a position.
    Occupancy occupancy(board, positions);
    int free = 0;
    for (std::size_t car = 0; car < board.cars.size(); ++car) {
        if (positions[car] == kGone)
            continue;
        CarAxis axis = board.cars[car].axis;
        for (bool larger : {false, true}) {
            if (SlideCar(board, occupancy, positions, static_cast<int>(car), DirectionAlong(axis, larger))
                    .leaves) {
                ++free;
                // A car that can leave both ways counts once.
                break;
            }
        }
    }
    return free;
}

}  // namespace velmora::level_tools
