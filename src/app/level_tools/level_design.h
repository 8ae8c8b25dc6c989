#pragma once
// A level being made by the generator: its pieces, the cells they take, and the
// shapes a board is laid out around (mirror symmetry, rings, diagonals, walls of
// vans). Cars of a shape are fixed: filling and polishing work around them.

#include <cstdint>
#include <vector>

#include "app/level_tools/board.h"
#include "level/cell.h"
#include "platform/kit/random.h"

namespace velmora::level_tools {

struct PieceKind {
    const char* id;
    Vec2i size;
};

// The kinds of the generated pack, in the order of its kind lists (their shop index).
inline constexpr PieceKind kPackObstacleKinds[] = {
    {"cone", {1, 1}}, {"barrier", {1, 2}}, {"gatebarrier", {1, 2}}};
// The pack lists the bus so that skins keep their templates for it, but places none.
inline constexpr PieceKind kPackCarKinds[] = {{"car", {1, 2}}, {"van", {1, 3}}, {"bus3x5", {3, 5}}};
enum PackObstacleKind { kCone = 0, kBarrier = 1, kGateBarrier = 2 };
enum PackCarKind { kCar = 0, kVan = 1 };

struct Piece {
    int kind = 0;
    Vec2i anchor{0, 0};
    int angle = 0;
    CellRect cells;
    bool fixed = false;  // part of the board's shape: kept by filling and polishing
};

// The piece of `kind` at `angle` whose cells start at `corner` (their top-left).
Piece PieceAt(const PieceKind& kind, int kindIndex, int angle, Vec2i corner);

class Design {
  public:
    explicit Design(Vec2i size, bool mirrored = false);

    Vec2i size() const { return size_; }
    bool mirrored() const { return mirrored_; }
    const std::vector<Piece>& obstacles() const { return obstacles_; }
    const std::vector<Piece>& cars() const { return cars_; }
    int LooseCars() const;  // cars that are not part of the shape

    bool Fits(const CellRect& cells) const;
    // Keeps cells free of pieces (a ring's spare room).
    void KeepFree(const CellRect& cells);
    void AddObstacle(const Piece& piece);
    void AddCar(const Piece& piece);
    // Removes the `n`th loose car, and its mirror image on a mirrored board.
    void RemoveLooseCar(int n);
    // On a mirrored board pieces come in pairs: the piece and its image.
    Piece MirrorOf(const Piece& piece, bool car) const;

    // Random pieces: a car or van anywhere it fits (with its image on a mirrored
    // board); false when no place was found.
    bool PlaceLooseCar(RandomGenerator& random, int vanChance);
    bool PlaceObstacle(RandomGenerator& random);

    // Shapes; each returns whether it found room.
    bool PlaceRing(RandomGenerator& random);
    bool PlaceDiagonal(RandomGenerator& random);
    bool PlaceVanWall(RandomGenerator& random);

    // Cars in a new order; the solver then names them by their new indices.
    void ShuffleCars(RandomGenerator& random);

    // The board the solver plays; gate barriers block like every obstacle.
    Board ToBoard() const;

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size_.x + x); }
    void Take(const CellRect& cells, std::uint8_t value);
    bool PlacePair(const Piece& piece, bool car);
    // Whether, with these pieces added, some car would have an obstacle in its lane both ways.
    bool WallsInSomeCar(const std::vector<Piece>& newCars, const std::vector<Piece>& newObstacles) const;

    Vec2i size_;
    bool mirrored_;
    std::vector<std::uint8_t> taken_;  // 0 free, 1 a piece, 2 kept free
    std::vector<Piece> obstacles_;
    std::vector<Piece> cars_;
};

}  // namespace velmora::level_tools
