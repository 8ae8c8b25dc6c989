#include "app/level_tools/difficulty_curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace velmora::level_tools {

namespace {

constexpr int kBands = 20;
// The most least-swipes of each band's window, which is two wide: from 6 in the
// first band to 44 in the twentieth, so that no two bands' windows meet.
int SwipeCentre(int band) {
    return 6 + 2 * std::min(band, kBands - 1);
}

// Share of the lot's cells under cars, per mille: 45 per cent in the first band,
// 60 in the last (the rings' cones and spare cells come on top).
int CoverPerMille(int band) {
    return 450 + (150 * std::min(band, kBands - 1)) / (kBands - 1);
}

// A portrait grid with room for `cars` cars at the band's cover and for the rings,
// at most 14 x 18.
Vec2i GridFor(int cars, int rings, int band, int variant) {
    // A ring's cones, spare room and middle take seven cells besides its cars.
    const double cells = cars * 2300.0 / CoverPerMille(band) + 7.0 * rings;
    int columns = static_cast<int>(std::lround(std::sqrt(cells * 0.75)));
    // A level that keeps failing its target gets a larger lot: room for its rings.
    const int grow = variant / 40;
    columns += (variant / 5) % 3 - 1 + grow;
    columns = std::clamp(columns, 4, 14);
    int rows = static_cast<int>(std::ceil(cells / columns)) + grow;
    rows = std::clamp(rows, std::max(6, columns + 2), 18);
    return {columns, rows};
}

}  // namespace

int BandOf(int level) {
    return level / kBandSize;
}

bool IsBreather(int level) {
    return level % 10 == 9;
}

int BandMinRepositions(int band) {
    return std::min(4, 1 + band / 5);
}

LevelTarget TargetFor(int level, int variant) {
    LevelTarget target;
    target.band = BandOf(level);
    target.breather = IsBreather(level);
    if (level < kTeachingLevels) {
        target.grid = {4, 6};
        target.cars = 3 + level;
        target.obstacles = level;
        target.minSwipes = target.maxSwipes = target.cars;
        return target;
    }
    // A breather plays like a level three bands earlier, but keeps the band's
    // repositioning swipes in the last bands.
    const int feel = target.breather ? std::max(0, target.band - 3) : target.band;
    int repositions = BandMinRepositions(target.band);
    if (target.breather)
        repositions = std::max(1, repositions - 1);
    if (level < kFirstLevelThatMustReposition)
        repositions = 0;
    target.minRepositions = repositions;

    int centre = SwipeCentre(feel);
    if (target.breather)
        centre = std::max(repositions + 3, std::min(centre, SwipeCentre(target.band) - 4));
    if (level < kFirstLevelThatMustReposition)
        centre = target.breather ? 4 : 4 + level / 3;
    target.minSwipes = std::max(repositions + 2, centre - 1);
    target.maxSwipes = centre;
    target.cars = std::max(2, centre - std::max(repositions, 1) + (level < kFirstLevelThatMustReposition));
    target.grid = GridFor(target.cars, repositions, feel, variant);
    const int cells = target.grid.x * target.grid.y;
    target.obstacles = 1 + (cells * feel) / (kBands - 1) / 60 + variant % 2;

    constexpr BoardShape kShapes[] = {BoardShape::kMirror, BoardShape::kRings, BoardShape::kDiagonal,
                                      BoardShape::kVanWall, BoardShape::kScatter};
    target.shape = level < kFirstLevelThatMustReposition ? BoardShape::kScatter
                                                         : kShapes[(level + variant) % std::size(kShapes)];
    return target;
}

const char* BoardShapeName(BoardShape shape) {
    switch (shape) {
        case BoardShape::kScatter:
            return "scatter";
        case BoardShape::kMirror:
            return "mirror";
        case BoardShape::kRings:
            return "rings";
        case BoardShape::kDiagonal:
            return "diagonal";
        case BoardShape::kVanWall:
            return "van wall";
    }
    return "?";
}

}  // namespace velmora::level_tools
