/*
 * Builds a level as lists of pieces plus a map of taken cells that tells whether a rectangle is
 * free. Random pieces go through PlacePair, which on a mirrored design places a piece with its
 * image or places nothing. The shape methods test a whole group first and then add it with AddCar
 * and AddObstacle, which do no testing themselves. The map and the lists must change together:
 * Fits reads only the map, while ToBoard builds the solver's board only from the lists.
 */
#include "app/level_tools/level_design.h"

#include <algorithm>

#include "app/level_tools/board_from_level.h"
#include "level/field_element.h"

namespace velmora::level_tools {

namespace {

constexpr int kAngles[] = {0, 90, 180, 270};

// PieceCells wants a FieldElement, so the kind's size is wrapped in one and the other fields keep
// their defaults.
FieldElement Footprint(const PieceKind& kind) {
    FieldElement element;
    element.size = kind.size;
    return element;
}

// Range leaves out its upper bound, so the roll is 0 to 99: a chance of 0 never succeeds and 100
// always does.
bool Percent(RandomGenerator& random, int chance) {
    return random.Range(0, 100) < chance;
}

int AcrossAngle(RandomGenerator& random) {
    return Percent(random, 50) ? 90 : 270;
}
int AlongAngle(RandomGenerator& random) {
    return Percent(random, 50) ? 0 : 180;
}

// Takes two opposite corners in either order and includes both: (2,0) and (1,0) give column 1, row
// 0, two columns, one row. The order has to be free because a flipped ring swaps left and right.
CellRect Span(Vec2i a, Vec2i b) {
    Vec2i low = glm::min(a, b), high = glm::max(a, b);
    return CellRect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

}  // namespace

// A turned piece need not start at its anchor, so its cells are first measured with the anchor at
// the origin and the anchor is then shifted to match. If they start at column -1 there, a corner
// at column 4 needs the anchor at column 5.
Piece PieceAt(const PieceKind& kind, int kindIndex, int angle, Vec2i corner) {
    CellRect atOrigin = PieceCells(Footprint(kind), {0, 0}, angle);
    Vec2i anchor{corner.x - atOrigin.column, corner.y - atOrigin.row};
    return Piece{kindIndex, anchor, angle, PieceCells(Footprint(kind), anchor, angle), false};
}

Design::Design(Vec2i size, bool mirrored)
    : size_(size), mirrored_(mirrored), taken_(static_cast<std::size_t>(size.x * size.y), 0) {}

int Design::LooseCars() const {
    return static_cast<int>(
        std::count_if(cars_.begin(), cars_.end(), [](const Piece& p) { return !p.fixed; }));
}

// The bounds are tested before the map is read, since a cell outside would index the wrong entry
// or none. Cells marked by KeepFree count as occupied here, like those of a piece.
bool Design::Fits(const CellRect& r) const {
    if (r.column < 0 || r.row < 0 || r.column + r.columns > size_.x || r.row + r.rows > size_.y)
        return false;
    for (int y = r.row; y < r.row + r.rows; ++y) {
        for (int x = r.column; x < r.column + r.columns; ++x) {
            if (taken_[Index(x, y)] != 0)
                return false;
        }
    }
    return true;
}

// Overwrites the cells whatever they held and checks no bounds, so the rectangle must lie on the
// grid.
void Design::Take(const CellRect& r, std::uint8_t value) {
    for (int y = r.row; y < r.row + r.rows; ++y) {
        for (int x = r.column; x < r.column + r.columns; ++x)
            taken_[Index(x, y)] = value;
    }
}

void Design::KeepFree(const CellRect& cells) {
    Take(cells, 2);
}

void Design::AddObstacle(const Piece& piece) {
    Take(piece.cells, 1);
    obstacles_.push_back(piece);
}

void Design::AddCar(const Piece& piece) {
    Take(piece.cells, 1);
    cars_.push_back(piece);
}

// Mirrors left to right: on a lot 6 wide, a piece at column 1 and two columns wide lands at 6 - 1
// - 2 = 3. Angles 90 and 270 change places, while 0 and 180 stay. The car flag picks the kind
// table that piece.kind indexes, so it must match the list the piece belongs to.
Piece Design::MirrorOf(const Piece& piece, bool car) const {
    const PieceKind& kind = car ? kPackCarKinds[piece.kind] : kPackObstacleKinds[piece.kind];
    const int angle = piece.angle == 90 ? 270 : (piece.angle == 270 ? 90 : piece.angle);
    Piece image = PieceAt(kind, piece.kind, angle,
                          {size_.x - piece.cells.column - piece.cells.columns, piece.cells.row});
    image.fixed = piece.fixed;
    return image;
}

void Design::RemoveLooseCar(int n) {
    for (std::size_t i = 0; i < cars_.size(); ++i) {
        // Fixed cars are skipped before n is touched, so n counts loose cars alone. With cars
        // fixed, loose, loose and n = 1, the third is removed. An n past the last loose car
        // removes nothing.
        if (cars_[i].fixed || n-- > 0)
            continue;
        // Copied before the erase, because the image is worked out from it afterwards.
        const Piece removed = cars_[i];
        Take(removed.cells, 0);
        cars_.erase(cars_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!mirrored_)
            return;
        const CellRect image = MirrorOf(removed, true).cells;
        // The partner is found by its cells, since shuffling or earlier removals can put it
        // anywhere in the list. A car that is its own image finds no partner here and goes alone.
        for (std::size_t j = 0; j < cars_.size(); ++j) {
            if (!cars_[j].fixed && cars_[j].cells == image) {
                Take(image, 0);
                cars_.erase(cars_.begin() + static_cast<std::ptrdiff_t>(j));
                return;
            }
        }
        return;
    }
}

// Places everything or nothing. The piece's cells are marked only while the image is tested and
// are released before the result is used, so a refusal leaves the map as it was.
bool Design::PlacePair(const Piece& piece, bool car) {
    if (!Fits(piece.cells))
        return false;
    const Piece image = MirrorOf(piece, car);
    // A piece on the middle line is its own image and must be added once: on a lot 5 wide, column
    // 2 and width 1 mirror to 5 - 2 - 1 = 2.
    const bool single = !mirrored_ || image.cells == piece.cells;
    if (!single) {
        // The image must not overlap the piece itself, nor anything else.
        Take(piece.cells, 1);
        const bool fits = Fits(image.cells);
        Take(piece.cells, 0);
        if (!fits)
            return false;
    }
    // Only obstacles are tested for walling in a car. A loose car put between two obstacles is
    // accepted here and left to the solver's verdict.
    if (!car) {
        std::vector<Piece> obstacles{piece};
        if (!single)
            obstacles.push_back(image);
        if (WallsInSomeCar({}, obstacles))
            return false;
    }
    car ? AddCar(piece) : AddObstacle(piece);
    if (!single)
        car ? AddCar(image) : AddObstacle(image);
    return true;
}

bool Design::PlaceLooseCar(RandomGenerator& random, int vanChance) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int kind = Percent(random, vanChance) ? kVan : kCar;
        const int angle = kAngles[random.Range(0, 4)];
        const CellRect atOrigin = PieceCells(Footprint(kPackCarKinds[kind]), {0, 0}, angle);
        // The corner is drawn so that the piece stays on the lot: 6 columns and a piece 3 wide
        // give Range(0, 4), columns 0 to 3. max(1, ...) keeps the range from being empty when the
        // piece is larger than the lot; Fits then refuses it.
        const Vec2i corner{random.Range(0, std::max(1, size_.x - atOrigin.columns + 1)),
                           random.Range(0, std::max(1, size_.y - atOrigin.rows + 1))};
        if (PlacePair(PieceAt(kPackCarKinds[kind], kind, angle, corner), true))
            return true;
    }
    return false;
}

bool Design::PlaceObstacle(RandomGenerator& random) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int roll = random.Range(0, 100);
        // Rolls 0 to 59 give a cone, 60 to 87 a barrier and 88 to 99 a gate barrier: 60, 28 and 12
        // in a hundred.
        const int kind = roll < 60 ? kCone : (roll < 88 ? kBarrier : kGateBarrier);
        const int angle = kAngles[random.Range(0, 4)];
        const CellRect atOrigin = PieceCells(Footprint(kPackObstacleKinds[kind]), {0, 0}, angle);
        const Vec2i corner{random.Range(0, std::max(1, size_.x - atOrigin.columns + 1)),
                           random.Range(0, std::max(1, size_.y - atOrigin.rows + 1))};
        if (PlacePair(PieceAt(kPackObstacleKinds[kind], kind, angle, corner), false))
            return true;
    }
    return false;
}

// Four cars round one free cell, each with a cone right behind it but one, whose
// cone stands two cells off: that car must slide aside before any can leave. A
// ring has no mirror image: the image's cones would wall in the ring's cars.
bool Design::PlaceRing(RandomGenerator& random) {
    for (int attempt = 0; attempt < 400; ++attempt) {
        const bool flipped = Percent(random, 50);
        const int spareArm = random.Range(0, 4);
        const int x0 = random.Range(0, std::max(1, size_.x - 2));
        const int y0 = random.Range(0, std::max(1, size_.y - 2));
        // Local cells of the ring's 3 x 3 block, arms outside it; flipped in x.
        auto at = [&](int x, int y) { return Vec2i{x0 + (flipped ? 2 - x : x), y0 + y}; };
        // The four cars cover the eight outer cells of the block like a pinwheel and leave only
        // the centre (1,1) open.
        const CellRect carCells[4] = {Span(at(0, 0), at(1, 0)), Span(at(2, 0), at(2, 1)),
                                      Span(at(1, 2), at(2, 2)), Span(at(0, 1), at(0, 2))};
        const bool across[4] = {true, false, true, false};
        // For each arm, step points away from the block and back is the first cell outside it
        // behind the car. at() already flips back, so only step's x has to be turned by hand
        // below.
        const Vec2i step[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        const Vec2i back[4] = {at(-1, 0), at(2, -1), at(3, 2), at(0, 3)};
        std::vector<Piece> cars, cones;
        std::vector<CellRect> spare{Span(at(1, 1), at(1, 1))};
        for (int arm = 0; arm < 4; ++arm) {
            Vec2i s = step[arm];
            if (flipped && s.x != 0)
                s.x = -s.x;
            Vec2i cone = back[arm];
            // With the cone's usual cell at column 3 and s.x = -1, columns 3 and 2 are kept open
            // and the cone moves to column 1. Those two cells are the room the car needs to slide
            // aside.
            if (arm == spareArm) {
                spare.push_back(Span(cone, cone));
                spare.push_back(Span(cone + s, cone + s));
                cone += 2 * s;
            }
            Piece car =
                PieceAt(kPackCarKinds[kCar], kCar, across[arm] ? AcrossAngle(random) : AlongAngle(random),
                        {carCells[arm].column, carCells[arm].row});
            car.fixed = true;
            cars.push_back(car);
            cones.push_back(PieceAt(kPackObstacleKinds[kCone], kCone, 0, cone));
        }
        // Every cell once, and all of them free.
        std::vector<std::uint8_t> saved = taken_;
        bool fits = true;
        // Claims are written to the real map so that the ring's parts are tested against each
        // other as well as against what is already there. The saved copy is put back whether or
        // not the ring fits.
        auto claim = [&](const CellRect& r) {
            fits = fits && Fits(r);
            if (fits)
                Take(r, 1);
        };
        for (const Piece& car : cars)
            claim(car.cells);
        for (const Piece& cone : cones)
            claim(cone.cells);
        for (const CellRect& r : spare)
            claim(r);
        taken_ = saved;
        // The new pieces are passed as lists because they are not in the design yet. This catches
        // old cars walled in by the new cones and ring cars walled in by older obstacles.
        if (!fits || WallsInSomeCar(cars, cones))
            continue;
        for (const Piece& car : cars)
            AddCar(car);
        for (const Piece& cone : cones)
            AddObstacle(cone);
        for (const CellRect& r : spare)
            KeepFree(r);
        return true;
    }
    return false;
}

// A staircase of cars lying across, each one a row lower and a column further
// than the one before, from one side of the lot towards the other.
bool Design::PlaceDiagonal(RandomGenerator& random) {
    // Each car is two columns wide, so a stair of n cars spans n + 1 columns. A lot 6 wide and 8
    // high gives min(7, 5) = 5 steps, and a length of 3 to 5.
    const int steps = std::min(size_.y - 1, size_.x - 1);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const bool downRight = Percent(random, 50);
        const int length = std::max(3, steps - random.Range(0, 3));
        const int row0 = random.Range(0, std::max(1, size_.y - length + 1));
        std::vector<Piece> stair;
        bool fits = true;
        for (int i = 0; i < length && fits; ++i) {
            // Starts at the left edge, or with the car's two cells against the right edge, and
            // moves inwards. On a narrow lot the stair runs out of columns and is cut short; fewer
            // than three cars are then refused.
            const int column = downRight ? i : size_.x - 2 - i;
            if (column < 0 || column + 2 > size_.x)
                break;
            Piece car = PieceAt(kPackCarKinds[kCar], kCar, AcrossAngle(random), {column, row0 + i});
            car.fixed = true;
            fits = Fits(car.cells);
            for (const Piece& other : stair)
                fits = fits && !(other.cells == car.cells);
            stair.push_back(car);
        }
        if (!fits || stair.size() < 3)
            continue;
        for (const Piece& car : stair)
            AddCar(car);
        return true;
    }
    return false;
}

// Vans side by side: a wall across the lot (vans along it, in neighbouring
// columns) or down it (vans across it, in neighbouring rows), with a gap or two.
bool Design::PlaceVanWall(RandomGenerator& random) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const bool across = Percent(random, 50);
        const int span = across ? size_.y : size_.x;
        // With a span of 8 the wall is tested with 5 to 7 vans and stands with one fewer, as one
        // is taken out to make the gap. The missing van may be at an end, where the gap merely
        // shortens the wall.
        const int vans = std::max(3, span - 1 - random.Range(0, 3));
        const int first = random.Range(0, std::max(1, span - vans + 1));
        const int other = random.Range(0, std::max(1, (across ? size_.x : size_.y) - 2));
        std::vector<Piece> wall;
        bool fits = true;
        for (int i = 0; i < vans && fits; ++i) {
            const Vec2i corner = across ? Vec2i{other, first + i} : Vec2i{first + i, other};
            Piece van =
                PieceAt(kPackCarKinds[kVan], kVan, across ? AcrossAngle(random) : AlongAngle(random), corner);
            van.fixed = true;
            fits = Fits(van.cells);
            wall.push_back(van);
        }
        if (!fits)
            continue;
        // One gap, so that the wall can open up.
        wall.erase(wall.begin() + random.Range(0, static_cast<int>(wall.size())));
        for (const Piece& van : wall)
            AddCar(van);
        return true;
    }
    return false;
}

namespace {

// Whether a fixed obstacle stands in the car's lane on that side of it.
bool Walled(const CellRect& c, bool across, bool larger, const CellRect& o) {
    if (across) {
        // Two row ranges overlap when each starts before the other ends. A car in row 2 and an
        // obstacle covering rows 1 and 2 share a lane, as 1 < 3 and 2 < 3.
        const bool inLane = o.row < c.row + c.rows && c.row < o.row + o.rows;
        return inLane && (larger ? o.column >= c.column + c.columns : o.column + o.columns <= c.column);
    }
    const bool inLane = o.column < c.column + c.columns && c.column < o.column + o.columns;
    return inLane && (larger ? o.row >= c.row + c.rows : o.row + o.rows <= c.row);
}

}  // namespace

// A car with obstacles at both ends of its lane, at whatever distance, can never leave, because
// obstacles do not move. Other cars are left out of the test since they may drive away.
bool Design::WallsInSomeCar(const std::vector<Piece>& newCars, const std::vector<Piece>& newObstacles) const {
    std::vector<CellRect> walls;
    for (const std::vector<Piece>* list : {&obstacles_, &newObstacles}) {
        for (const Piece& o : *list) {
            walls.push_back(o.cells);
        }
    }
    for (const std::vector<Piece>* list : {&cars_, &newCars}) {
        for (const Piece& car : *list) {
            const bool across = AxisOfAngle(car.angle) == CarAxis::kAcross;
            bool low = false, high = false;
            for (const CellRect& wall : walls) {
                low = low || Walled(car.cells, across, false, wall);
                high = high || Walled(car.cells, across, true, wall);
            }
            if (low && high)
                return true;
        }
    }
    return false;
}

void Design::ShuffleCars(RandomGenerator& random) {
    // A Fisher-Yates shuffle: each place from the last down swaps with a random place at or before
    // it, itself included.
    for (std::size_t i = cars_.size(); i > 1; --i)
        std::swap(cars_[i - 1], cars_[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
}

// Cars keep their order, so a car number in a solver result is an index into cars(). The generator
// relies on this when it removes suspects and when it writes tutorial steps.
Board Design::ToBoard() const {
    Board board;
    board.columns = size_.x;
    board.rows = size_.y;
    for (const Piece& obstacle : obstacles_)
        board.obstacles.push_back(obstacle.cells);
    for (const Piece& car : cars_)
        board.cars.push_back(BoardCar{car.cells, AxisOfAngle(car.angle)});
    return board;
}

}  // namespace velmora::level_tools
