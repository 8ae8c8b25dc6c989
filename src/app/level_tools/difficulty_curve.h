#pragma once
// What each level of the pack asks of the player, from its place in the pack.
// The pack rises in bands of 50 levels: each band's levels take more swipes and
// more swipes that only reposition a car than the band before. Every tenth level
// (the player's 10th, 20th, ...) is a breather, lighter than its neighbours. From
// level 10 on no level can be cleared without repositioning a car.

#include "level/cell.h"

namespace velmora::level_tools {

inline constexpr int kBandSize = 50;
inline constexpr int kFirstLevelThatMustReposition = 10;
// Levels 0 and 1 teach the swipe in their tutorials: every car simply leaves.
inline constexpr int kTeachingLevels = 2;

// Shapes a board is laid out around; the rest of the lot is filled around them.
enum class BoardShape { kScatter, kMirror, kRings, kDiagonal, kVanWall };

struct LevelTarget {
    int band = 0;
    bool breather = false;
    Vec2i grid{4, 6};
    int cars = 3;
    int obstacles = 0;
    int minRepositions = 0;
    int minSwipes = 0;  // least swipes of its shortest solution, inclusive
    int maxSwipes = 0;
    BoardShape shape = BoardShape::kScatter;
};

int BandOf(int level);
bool IsBreather(int level);
// The least repositioning swipes each level of a band needs (a breather one fewer).
int BandMinRepositions(int band);
// `variant` picks among the shapes and the grid's small variations.
LevelTarget TargetFor(int level, int variant);

const char* BoardShapeName(BoardShape shape);

}  // namespace velmora::level_tools
