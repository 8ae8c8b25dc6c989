/*
 * Turns a footprint and an angle into the grid cells it covers, and works out the pixel offset and
 * rectangles of its authoring picture. GetGridCells and GetOffset both reduce the angle through
 * QuarterTurn, so they accept the same angles and treat -90 as 270.
 */
#include "level/field_element.h"

#include "platform/core/log.h"

namespace velmora {

// Matches listed values instead of taking a remainder, so 360 or 450 also gives -1.
int QuarterTurn(int angle) {
    switch (angle) {
        case 0:
            return 0;
        case 90:
        case -270:
            return 90;
        case 180:
        case -180:
            return 180;
        case 270:
        case -90:
            return 270;
        default:
            return -1;
    }
}

std::vector<Vec2i> FieldElement::GetGridCells(Vec2i currentPosition, int angle) const {
    // Negative angles are placed exactly as their positive twins, so they cover the
    // same cells.
    int turn = QuarterTurn(angle);
    if (turn < 0) {
        Log::Error("Incorect angle in GetGridCells");
        return {};
    }
    std::vector<Vec2i> cells;
    // A negative size cast to size_t would become a huge reservation; with such a size the loops
    // add nothing and the result is empty.
    if (size.x > 0 && size.y > 0)
        cells.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
    const int px = currentPosition.x, py = currentPosition.y;
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            // Turns the step (i, j) about the anchor, which stays the first cell. Size (1, 3) at
            // (5, 5) covers (5, 5), (5, 6), (5, 7) at angle 0 and (5, 5), (4, 5), (3, 5) at 90.
            switch (turn) {
                case 0:
                    cells.emplace_back(px + i, py + j);
                    break;
                case 90:
                    cells.emplace_back(px - j, py + i);
                    break;
                case 180:
                    cells.emplace_back(px - i, py - j);
                    break;
                default:
                    cells.emplace_back(px + j, py - i);
                    break;
            }
        }
    }
    return cells;
}

// Turning a cell about its corner moves it off its own square; this shift brings it back. With 40
// pixel cells, -90 counts as 270 and gives (0, 40).
Vec2 FieldElement::GetOffset(float cellSize, int angle) const {
    switch (QuarterTurn(angle)) {
        case 0:
            return {0, 0};
        case 90:
            return {cellSize, 0};
        case 180:
            return {cellSize, cellSize};
        case 270:
            return {0, cellSize};
        default:
            Log::Error("Incorect angle in GetOffset");
            return {0, 0};
    }
}

float FieldElement::GetWidth(float cellSize) const {
    return static_cast<float>(size.x) * cellSize - 2 * horizontalOffset;
}

float FieldElement::GetHeight(float cellSize) const {
    return static_cast<float>(size.y) * cellSize - 2 * verticalOffset;
}

FieldElement::Rect FieldElement::GetFullRect(float startX, float startY, float cellSize) const {
    return {startX, startY, static_cast<float>(size.x) * cellSize, static_cast<float>(size.y) * cellSize};
}

// The origin moves by one inset and the size shrinks by two, which keeps the picture centred: two
// 40 pixel cells from x 100 with inset 5 span 105 to 175.
FieldElement::Rect FieldElement::GetRect(float startX, float startY, float cellSize) const {
    return {startX + horizontalOffset, startY + verticalOffset, GetWidth(cellSize), GetHeight(cellSize)};
}

}  // namespace velmora
