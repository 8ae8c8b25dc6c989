#pragma once
// The footprint of a car or obstacle kind, with the picture that level
// authoring draws for it.

#include <string>
#include <vector>

#include "level/cell.h"
#include "platform/core/math.h"

namespace velmora {

struct FieldElement {
    // A rectangle of the authoring grid, in pixels.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Rect&) const = default;
    };

    std::string texture;         // authoring picture; empty when the file names none
    float horizontalOffset = 0;  // picture inset from the left and right edges, pixels
    float verticalOffset = 0;    // picture inset from the top and bottom edges, pixels
    Vec2i size{1, 1};            // at angle 0: x cells along world x, y cells along world -z

    const std::string& Texture() const { return texture; }
    float HorizontalOffset() const { return horizontalOffset; }
    float VerticalOffset() const { return verticalOffset; }
    Vec2i Size() const { return size; }

    // The cells covered by the piece anchored at `currentPosition`, in footprint
    // order (columns of the angle-0 footprint outer, rows inner). The quarter
    // turns 0, 90, 180, 270 and their negative twins are known; any other angle
    // logs an error and covers nothing.
    std::vector<Vec2i> GetGridCells(Vec2i currentPosition, int angle) const;

    // Drawing offset of the turned picture on an authoring grid of `cellSize` pixels.
    Vec2 GetOffset(float cellSize, int angle) const;
    float GetWidth(float cellSize) const;
    float GetHeight(float cellSize) const;
    Rect GetFullRect(float startX, float startY, float cellSize) const;
    Rect GetRect(float startX, float startY, float cellSize) const;
};

// The quarter turn in {0, 90, 180, 270} that `angle` stands for, or -1 when it is
// none of the angles a level may carry (0, 90, 180, 270, -90, -180, -270).
int QuarterTurn(int angle);

}  // namespace velmora
