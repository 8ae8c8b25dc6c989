#pragma once
// The puzzle as the level tools see it: a grid, fixed obstacles and cars that
// slide along their own axis. A swiped car travels until it touches a car or an
// obstacle and settles on the last cell before it, or, with nothing in its way to
// the edge of the grid, leaves the lot.

#include <cstdint>
#include <string_view>
#include <vector>

#include "level/level.h"

namespace velmora::level_tools {

// A block of whole cells: columns [column, column + columns), rows [row, row + rows);
// row 0 is the top of the grid.
struct CellRect {
    int column = 0;
    int row = 0;
    int columns = 1;
    int rows = 1;
    bool operator==(const CellRect&) const = default;
};

// Cars lying across the board (angle 90 or 270) move along the columns, screen
// left and right; cars lying along it (0 or 180) move along the rows, up and down.
enum class CarAxis { kAcross, kAlong };

struct BoardCar {
    CellRect cells;
    CarAxis axis = CarAxis::kAlong;
    bool operator==(const BoardCar&) const = default;
};

struct Board {
    int columns = 0;
    int rows = 0;
    std::vector<CellRect> obstacles;
    std::vector<BoardCar> cars;  // in the level's order: index = spawned-car index
};

// Screen directions of a swipe, seen from the bottom of the screen: right is board
// +x (larger columns), up is board +z (smaller rows).
enum class ScreenDirection : std::uint8_t { kLeft, kRight, kUp, kDown };

std::string_view ScreenDirectionName(ScreenDirection direction);  // "left", "right", "up", "down"
// The two ways a car can be swiped: backwards along its axis (towards smaller
// columns or rows) or forwards.
ScreenDirection DirectionAlong(CarAxis axis, bool towardsLarger);
bool MovesTowardsLarger(ScreenDirection direction);

// Where the cars still on the board stand: per car the first column (across) or
// row (along) of its cells, or kGone once it has left. The other coordinate never
// changes. Grids are at most kMaxGridSide cells on a side, as the loader checks.
using CarPositions = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kGone = 0xFF;
static_assert(kMaxGridSide < kGone, "a position must never read as kGone");

CarPositions StartPositions(const Board& board);
CellRect CarCells(const Board& board, const CarPositions& positions, int car);

// Which cells hold an obstacle or a car on the board.
class Occupancy {
  public:
    Occupancy(const Board& board, const CarPositions& positions);
    // Refills the cells for other positions on the same board, keeping the storage.
    void Reset(const Board& board, const CarPositions& positions);

    bool Occupied(int column, int row) const { return cells_[Index(column, row)] != 0; }
    void Fill(const CellRect& rect, std::uint8_t value);

  private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    int columns_;
    std::vector<std::uint8_t> cells_;
};

// The outcome of swiping one car: how many cells it travels before it settles, or
// that it leaves the lot. Neither is no move at all: the car was already touching
// what stands in its way.
struct Slide {
    int cells = 0;
    bool leaves = false;
    bool Moves() const { return leaves || cells > 0; }
};

Slide SlideCar(const Board& board, const Occupancy& occupancy, const CarPositions& positions, int car,
               ScreenDirection direction);

// Applies a swipe to `positions`; returns what happened. `direction` must lie on the car's axis.
Slide ApplySwipe(const Board& board, CarPositions& positions, int car, ScreenDirection direction);

// Whether `direction` is along the car's axis, so that a swipe that way can move it.
bool OnAxis(CarAxis axis, ScreenDirection direction);

// The cars that could leave the lot with one swipe from here.
int CountFreeCars(const Board& board, const CarPositions& positions);

}  // namespace velmora::level_tools
