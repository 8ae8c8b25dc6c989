#pragma once
// Boards drawn as text for the tests: one string per grid row, top row first.
// '.' is a free cell, '#' an obstacle cell, a letter a car's cell. Car 'a' is car 0,
// 'b' car 1, and so on; a car lies across when its block is wider than tall.

#include <algorithm>
#include <string>
#include <vector>

#include "app/level_tools/board.h"

namespace velmora::level_tools::testing {

inline Board BoardFromArt(const std::vector<std::string>& art) {
    Board board;
    board.rows = static_cast<int>(art.size());
    board.columns = art.empty() ? 0 : static_cast<int>(art[0].size());
    std::vector<CellRect> cars;
    std::vector<bool> seen;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            char c = art[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (c == '#') {
                board.obstacles.push_back({column, row, 1, 1});
            } else if (c >= 'a' && c <= 'z') {
                auto car = static_cast<size_t>(c - 'a');
                if (cars.size() <= car) {
                    cars.resize(car + 1, CellRect{0, 0, 0, 0});
                    seen.resize(car + 1, false);
                }
                CellRect& rect = cars[car];
                if (!seen[car]) {
                    rect = {column, row, 1, 1};
                    seen[car] = true;
                } else {
                    rect.columns = std::max(rect.columns, column - rect.column + 1);
                    rect.rows = std::max(rect.rows, row - rect.row + 1);
                }
            }
        }
    }
    for (const CellRect& rect : cars)
        board.cars.push_back({rect, rect.columns > rect.rows ? CarAxis::kAcross : CarAxis::kAlong});
    return board;
}

}  // namespace velmora::level_tools::testing
