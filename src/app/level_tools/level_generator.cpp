#include "app/level_tools/level_generator.h"

#include <algorithm>
#include <set>
#include <vector>

#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solver.h"
#include "level/tutorial_data.h"

namespace velmora::level_tools {

namespace {

// splitmix64: small, fast and the same everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. bound - 1; bound > 0.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    bool Percent(int chance) { return Below(100) < chance; }

  private:
    std::uint64_t state_;
};

struct Kind {
    const char* id;
    int shopIndex;
    Vec2i size;
};

constexpr Kind kObstacleKinds[] = {{"cone", 0, {1, 1}}, {"barrier", 1, {1, 2}}, {"gatebarrier", 2, {1, 2}}};
constexpr Kind kCarKinds[] = {{"car", 0, {1, 2}}, {"van", 1, {1, 3}}, {"bus3x5", 2, {3, 5}}};
enum ObstacleKind { kCone = 0, kBarrier = 1, kGateBarrier = 2 };
enum CarKind { kCar = 0, kVan = 1, kBus = 2 };
constexpr int kAngles[] = {0, 90, 180, 270};

FieldElement Footprint(const Kind& kind) {
    FieldElement element;
    element.size = kind.size;
    return element;
}

struct Piece {
    int kind = 0;
    Vec2i anchor{0, 0};
    int angle = 0;
    CellRect cells;
};

// The piece of `kind` at `angle` whose cells start at `corner` (their top-left).
Piece PieceAt(const Kind& kind, int kindIndex, int angle, Vec2i corner) {
    CellRect atOrigin = PieceCells(Footprint(kind), {0, 0}, angle);
    Vec2i anchor{corner.x - atOrigin.column, corner.y - atOrigin.row};
    return Piece{kindIndex, anchor, angle, PieceCells(Footprint(kind), anchor, angle)};
}

// A level being made: pieces, and the cells they (or a ring's spare room) take.
class Design {
  public:
    explicit Design(Vec2i size) : size_(size), taken_(static_cast<std::size_t>(size.x * size.y), 0) {}

    Vec2i size() const { return size_; }
    const std::vector<Piece>& obstacles() const { return obstacles_; }
    const std::vector<Piece>& cars() const { return cars_; }
    int ringCars() const { return ringCars_; }

    bool Fits(const CellRect& r) const {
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
    void Take(const CellRect& r, std::uint8_t value) {
        for (int y = r.row; y < r.row + r.rows; ++y) {
            for (int x = r.column; x < r.column + r.columns; ++x)
                taken_[Index(x, y)] = value;
        }
    }
    void AddObstacle(const Piece& piece) {
        Take(piece.cells, 1);
        obstacles_.push_back(piece);
    }
    void AddCar(const Piece& piece, bool ring = false) {
        Take(piece.cells, 1);
        cars_.push_back(piece);
        ringCars_ += ring ? 1 : 0;
    }
    void RemoveCar(int index) {
        Take(cars_[static_cast<std::size_t>(index)].cells, 0);
        cars_.erase(cars_.begin() + index);
    }
    // Ring cars come first and are kept; this frees their room for the final order.
    void ShuffleCars(Random& random) {
        for (std::size_t i = cars_.size(); i > 1; --i)
            std::swap(cars_[i - 1], cars_[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
        ringCars_ = 0;
    }

    Board ToBoard() const {
        Board board;
        board.columns = size_.x;
        board.rows = size_.y;
        for (const Piece& obstacle : obstacles_)
            board.obstacles.push_back(obstacle.cells);
        for (const Piece& car : cars_)
            board.cars.push_back(BoardCar{car.cells, AxisOfAngle(car.angle)});
        return board;
    }

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size_.x + x); }

    Vec2i size_;
    std::vector<std::uint8_t> taken_;  // 0 free, 1 a piece, 2 kept free
    std::vector<Piece> obstacles_;
    std::vector<Piece> cars_;
    int ringCars_ = 0;
};

// What a level asks of the player, from its shortest solution.
struct Difficulty {
    int swipes = 0;
    int repositions = 0;
    int freePerMille = 1000;  // cars free to leave, per thousand cars on the board, over the steps

    // Larger is harder.
    int Score() const { return swipes * 10 + repositions * 60 + (1000 - freePerMille) / 10; }
};

Difficulty Measure(const Board& board, const SolveResult& result) {
    Difficulty d;
    d.swipes = static_cast<int>(result.swipes.size());
    d.repositions = result.Repositions();
    CarPositions positions = StartPositions(board);
    long long free = 0, onBoard = 0;
    for (const Swipe& swipe : result.swipes) {
        free += CountFreeCars(board, positions);
        onBoard += static_cast<long long>(
            std::count_if(positions.begin(), positions.end(), [](std::uint8_t p) { return p != kGone; }));
        ApplySwipe(board, positions, swipe.car, swipe.direction);
    }
    d.freePerMille = onBoard == 0 ? 1000 : static_cast<int>(free * 1000 / onBoard);
    return d;
}

// How a level of the pack is made, from its place in the pack.
struct Plan {
    Vec2i size;
    int cars = 3;
    int obstacles = 0;
    int rings = 0;     // rings of four cars that take one repositioning swipe each
    bool bus = false;  // a 3 x 5 vehicle may stand in the lot
    int polish = 0;    // attempts to make the level tighter
};

Plan PlanFor(int index, int count, Random& random) {
    Plan plan;
    if (index == 0) {
        plan.size = {4, 6};
        plan.cars = 3;
        return plan;
    }
    if (index == 1) {
        plan.size = {4, 6};
        plan.cars = 4;
        plan.obstacles = 1;
        return plan;
    }
    // t runs from 0 to 1000 over the pack.
    const int t = count <= 1 ? 1000 : index * 1000 / (count - 1);
    auto jitter = [&random](int spread) { return random.Below(2 * spread + 1) - spread; };
    int columns = std::clamp(4 + (8 * t + 500) / 1000 + (t > 50 && t < 950 ? jitter(1) : 0), 4, 12);
    int rows = std::clamp(6 + (10 * t + 500) / 1000 + (t > 50 && t < 950 ? jitter(1) : 0), 6, 16);
    rows = std::max(rows, std::min(16, columns + 2));
    plan.size = {columns, rows};
    const int cells = columns * rows;
    // Cars cover from 40 to 60 per cent of the lot, 2.3 cells each on average.
    const int coverPerMille = 400 + 200 * t / 1000;
    plan.cars = std::max(4, cells * coverPerMille / 2300);
    plan.obstacles = 1 + cells * t / 1000 / 24 + random.Below(2);
    if (t >= 100)
        plan.rings = t < 450 ? (random.Percent(60) ? 1 : 0) : (t < 750 ? 1 : (t < 900 ? 2 : 3));
    plan.bus = columns >= 10 && rows >= 13 && random.Percent(40);
    plan.polish = 20 + 40 * t / 1000;
    return plan;
}

// A ring of four cars round one free cell, each with an obstacle right behind it
// but one, whose obstacle stands two cells off: that car must slide aside first.
bool PlaceRing(Design& design, Random& random) {
    const Vec2i size = design.size();
    for (int attempt = 0; attempt < 30; ++attempt) {
        const bool mirrored = random.Percent(50);
        const int spareArm = random.Below(4);
        const int x0 = random.Below(std::max(1, size.x - 2));
        const int y0 = random.Below(std::max(1, size.y - 2));
        // Local cells of the ring's 3 x 3 block, arms outside it; mirrored in x.
        auto at = [&](int x, int y) { return Vec2i{x0 + (mirrored ? 2 - x : x), y0 + y}; };
        auto rect = [&](Vec2i a, Vec2i b) {
            Vec2i low = glm::min(a, b), high = glm::max(a, b);
            return CellRect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
        };
        const CellRect cars[4] = {rect(at(0, 0), at(1, 0)), rect(at(2, 0), at(2, 1)),
                                  rect(at(1, 2), at(2, 2)), rect(at(0, 1), at(0, 2))};
        const bool across[4] = {true, false, true, false};
        // Behind each car: the cell next to it, and the two beyond for the spare arm.
        const Vec2i step[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        const Vec2i back[4] = {at(-1, 0), at(2, -1), at(3, 2), at(0, 3)};
        std::vector<CellRect> spare;
        CellRect cones[4];
        for (int arm = 0; arm < 4; ++arm) {
            Vec2i s = step[arm];
            if (mirrored && s.x != 0)
                s.x = -s.x;
            Vec2i cone = back[arm];
            if (arm == spareArm) {
                spare.push_back(rect(cone, cone));
                spare.push_back(rect(cone + s, cone + s));
                cone += 2 * s;
            }
            cones[arm] = rect(cone, cone);
        }
        bool fits = design.Fits(rect(at(1, 1), at(1, 1)));
        for (const CellRect& r : cars)
            fits = fits && design.Fits(r);
        for (const CellRect& r : cones)
            fits = fits && design.Fits(r);
        for (const CellRect& r : spare)
            fits = fits && design.Fits(r);
        if (!fits)
            continue;
        for (int arm = 0; arm < 4; ++arm) {
            const int angle = across[arm] ? (random.Percent(50) ? 90 : 270) : (random.Percent(50) ? 0 : 180);
            design.AddCar(PieceAt(kCarKinds[kCar], kCar, angle, {cars[arm].column, cars[arm].row}), true);
            design.AddObstacle(PieceAt(kObstacleKinds[kCone], kCone, 0, {cones[arm].column, cones[arm].row}));
        }
        design.Take(rect(at(1, 1), at(1, 1)), 2);
        for (const CellRect& r : spare)
            design.Take(r, 2);
        return true;
    }
    return false;
}

bool PlaceRandomPiece(Design& design, Random& random, bool obstacle, bool allowBus) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        int kind;
        if (obstacle) {
            int roll = random.Below(100);
            kind = roll < 60 ? kCone : (roll < 85 ? kBarrier : kGateBarrier);
        } else {
            kind = allowBus && random.Percent(8) ? kBus : (random.Percent(25) ? kVan : kCar);
        }
        const Kind& data = obstacle ? kObstacleKinds[kind] : kCarKinds[kind];
        const int angle = kAngles[random.Below(4)];
        CellRect atOrigin = PieceCells(Footprint(data), {0, 0}, angle);
        Vec2i corner{random.Below(std::max(1, design.size().x - atOrigin.columns + 1)),
                     random.Below(std::max(1, design.size().y - atOrigin.rows + 1))};
        Piece piece = PieceAt(data, kind, angle, corner);
        if (!design.Fits(piece.cells))
            continue;
        if (obstacle)
            design.AddObstacle(piece);
        else
            design.AddCar(piece);
        return true;
    }
    return false;
}

bool HasBus(const Design& design) {
    return std::any_of(design.cars().begin(), design.cars().end(),
                       [](const Piece& p) { return p.kind == kBus; });
}

struct Candidate {
    Design design;
    SolveResult solution;
    Difficulty difficulty;
};

// Drops cars that stop the level from being solved until it is, or gives up.
bool Repair(Design& design, Random& random, const SolveOptions& options, SolveResult& result) {
    for (int round = 0; round < 40; ++round) {
        Board board = design.ToBoard();
        result = Solve(board, options);
        if (result.outcome == SolveOutcome::kSolved)
            return true;
        std::vector<int> suspects = !result.carsWalledIn.empty() ? result.carsWalledIn
                                    : !result.carsThatNeverLeave.empty()
                                        ? result.carsThatNeverLeave
                                        : CarsLeftAfterLeavingWhilePossible(board);
        suspects.erase(std::remove_if(suspects.begin(), suspects.end(),
                                      [&](int car) { return car < design.ringCars(); }),
                       suspects.end());
        if (suspects.empty())
            return false;
        design.RemoveCar(suspects[static_cast<std::size_t>(random.Below(static_cast<int>(suspects.size())))]);
    }
    return false;
}

std::optional<Candidate> MakeCandidate(const Plan& plan, Random& random, const SolveOptions& options) {
    Design design(plan.size);
    int rings = 0;
    for (int i = 0; i < plan.rings; ++i)
        rings += PlaceRing(design, random) ? 1 : 0;
    for (int i = static_cast<int>(design.obstacles().size()); i < plan.obstacles + 4 * rings; ++i)
        PlaceRandomPiece(design, random, true, false);
    for (int i = static_cast<int>(design.cars().size()); i < plan.cars; ++i) {
        if (!PlaceRandomPiece(design, random, false, plan.bus && !HasBus(design)))
            break;
    }
    SolveResult result;
    if (!Repair(design, random, options, result))
        return std::nullopt;
    Board board = design.ToBoard();
    Difficulty difficulty = Measure(board, result);

    // Polish: move one car elsewhere, or add one, and keep the change when the
    // level stays solvable and gets no easier.
    for (int round = 0; round < plan.polish; ++round) {
        Design trial = design;
        const int movable = static_cast<int>(trial.cars().size()) - trial.ringCars();
        if (movable > 0 && (static_cast<int>(trial.cars().size()) >= plan.cars + 2 || random.Percent(70)))
            trial.RemoveCar(trial.ringCars() + random.Below(movable));
        PlaceRandomPiece(trial, random, false, plan.bus && !HasBus(trial));
        Board trialBoard = trial.ToBoard();
        SolveResult trialResult = Solve(trialBoard, options);
        if (trialResult.outcome != SolveOutcome::kSolved)
            continue;
        Difficulty trialDifficulty = Measure(trialBoard, trialResult);
        if (trialDifficulty.Score() >= difficulty.Score()) {
            design = std::move(trial);
            result = std::move(trialResult);
            difficulty = trialDifficulty;
        }
    }
    if (difficulty.repositions < rings)
        return std::nullopt;
    return Candidate{std::move(design), std::move(result), difficulty};
}

// The two first levels teach: only swipes that take a car out, and a car that
// must wait for another.
bool TeachesWell(const Candidate& candidate, const Plan& plan) {
    Board board = candidate.design.ToBoard();
    const int freeAtStart = CountFreeCars(board, StartPositions(board));
    return static_cast<int>(candidate.design.cars().size()) == plan.cars &&
           candidate.difficulty.repositions == 0 && freeAtStart < plan.cars;
}

std::string Key(const Design& design) {
    std::string key = std::to_string(design.size().x) + "x" + std::to_string(design.size().y);
    std::vector<std::string> pieces;
    for (const Piece& p : design.obstacles())
        pieces.push_back("o" + std::to_string(p.kind) + "," + std::to_string(p.anchor.x) + "," +
                         std::to_string(p.anchor.y) + "," + std::to_string(p.angle));
    for (const Piece& p : design.cars())
        pieces.push_back("c" + std::to_string(p.kind) + "," + std::to_string(p.anchor.x) + "," +
                         std::to_string(p.anchor.y) + "," + std::to_string(p.angle));
    std::sort(pieces.begin(), pieces.end());
    for (const std::string& piece : pieces)
        key += ";" + piece;
    return key;
}

std::string PairText(Vec2i v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]";
}

std::string PlacementsText(const std::vector<Piece>& pieces, const Kind* kinds) {
    if (pieces.empty())
        return "[]";
    std::string text = "[\n";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        text += std::string("       {\"element\": \"") + kinds[p.kind].id +
                "\", \"position\": " + PairText(p.anchor) + ", \"angle\": " + std::to_string(p.angle) + "}" +
                (i + 1 < pieces.size() ? ",\n" : "\n");
    }
    return text + "     ]";
}

std::string KindsText(const Kind* kinds, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += std::string("    {\"id\": \"") + kinds[i].id +
                "\", \"shopIndex\": " + std::to_string(kinds[i].shopIndex) +
                ", \"fieldElement\": {\"size\": " + PairText(kinds[i].size) + "}}" +
                (i + 1 < count ? ",\n" : "\n");
    }
    return text;
}

}  // namespace

std::string GenerateLevelPack(const GeneratorOptions& options, const GeneratorProgress& progress) {
    Random random(options.seed);
    const SolveOptions solve{options.maxStates};
    std::vector<Candidate> levels;
    std::set<std::string> seen;
    for (int index = 0; index < options.count; ++index) {
        for (int attempt = 0;; ++attempt) {
            Plan plan = PlanFor(index, options.count, random);
            std::optional<Candidate> candidate = MakeCandidate(plan, random, solve);
            if (!candidate)
                continue;
            if (index < 2 && !TeachesWell(*candidate, plan))
                continue;
            candidate->design.ShuffleCars(random);
            if (seen.count(Key(candidate->design)) != 0)
                continue;
            // The shuffle renumbered the cars, and the search follows car order
            // among equally good states: prove the level as it will be shipped.
            candidate->solution = Solve(candidate->design.ToBoard(), solve);
            if (candidate->solution.outcome != SolveOutcome::kSolved)
                continue;
            seen.insert(Key(candidate->design));
            levels.push_back(std::move(*candidate));
            break;
        }
        if (progress)
            progress(index);
    }

    std::string text = "{\n  \"obstacles\": [\n" + KindsText(kObstacleKinds, std::size(kObstacleKinds)) +
                       "  ],\n  \"movableObjects\": [\n" + KindsText(kCarKinds, std::size(kCarKinds)) +
                       "  ],\n  \"levels\": [\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Design& d = levels[i].design;
        text += "    {\"size\": " + PairText(d.size()) +
                ",\n     \"obstacles\": " + PlacementsText(d.obstacles(), kObstacleKinds) +
                ",\n     \"movableObjects\": " + PlacementsText(d.cars(), kCarKinds) + "}" +
                (i + 1 < levels.size() ? ",\n" : "\n");
    }
    text += "  ],\n  \"tutorials\": [\n";
    const std::size_t taught = std::min<std::size_t>(2, levels.size());
    for (std::size_t i = 0; i < taught; ++i) {
        text += "    {\"level\": " + std::to_string(i) + ", \"steps\": [";
        const std::vector<Swipe>& swipes = levels[i].solution.swipes;
        for (std::size_t s = 0; s < swipes.size(); ++s) {
            text += std::string(s == 0 ? "" : ", ") + "{\"carId\": " + std::to_string(swipes[s].car) +
                    ", \"direction\": \"" +
                    std::string(SwipeDirectionName(SwipeDirectionOf(swipes[s].direction))) + "\"}";
        }
        text += std::string("]}") + (i + 1 < taught ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

}  // namespace velmora::level_tools
