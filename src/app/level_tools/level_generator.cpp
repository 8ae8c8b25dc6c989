/*
 * Generates a pack of levels from a seed and returns it as text. GenerateLevelPack shares the
 * indices among threads that call MakeLevel, then remakes repeated levels one by one and hands the
 * list to PackText. For levels past the teaching ones, MakeLevel calls MakeCandidate until a
 * design survives layout, repair, polishing and a last solve after its cars are shuffled. The
 * random numbers of a level come from the seed, its index and the round, not from the thread that
 * makes it.
 */
#include "app/level_tools/level_generator.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "app/level_tools/board_from_level.h"
#include "app/level_tools/difficulty_curve.h"
#include "app/level_tools/level_check.h"
#include "app/level_tools/level_design.h"
#include "app/level_tools/level_pack_writer.h"
#include "app/level_tools/solver.h"
#include "level/tutorial_data.h"

namespace velmora::level_tools {

namespace {

// What a level asks of the player, from its shortest solution.
struct Difficulty {
    int swipes = 0;
    int repositions = 0;
    int freePerMille = 1000;  // cars free to leave, per thousand cars on the board, over the steps
};

// Replays the solution and counts before each swipe, so the figure weighs steps by how many cars
// are still there. Three cars that leave in turn with 2, 2 and 1 of them free give 5 of 3 + 2 + 1
// = 6, or 833 per thousand.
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
    // An empty solution counts no cars at all; it is rated as wholly free, which also avoids
    // dividing by zero.
    d.freePerMille = onBoard == 0 ? 1000 : static_cast<int>(free * 1000 / onBoard);
    return d;
}

// The share of free cars plays no part here. It only helps Score choose between designs.
bool Meets(const Difficulty& d, const LevelTarget& target) {
    return d.repositions >= target.minRepositions && d.swipes >= target.minSwipes &&
           d.swipes <= target.maxSwipes;
}

// Larger is closer to the target: first the repositioning swipes it asks for,
// then least swipes inside the window, then fewer cars free to leave.
long long Score(const Difficulty& d, const LevelTarget& target) {
    const int short_ = std::max(0, target.minSwipes - d.swipes);
    const int over = std::max(0, d.swipes - target.maxSwipes);
    // For a target of 1 repositioning and 8 to 12 swipes, a design with 1 repositioning, 14 swipes
    // and 300 per mille free scores 1,000,000 - 2,000 + 700 = 998,700. Repositionings count up to
    // one above the minimum, so piling on more gains nothing.
    return std::min(d.repositions, target.minRepositions + 1) * 1'000'000LL - (short_ + over) * 1'000LL +
           (1000 - d.freePerMille);
}

// The solution names cars by their index in the design, so the cars must not be reordered, added
// or removed once it has been found.
struct Made {
    Design design;
    SolveResult solution;
};

// Drops loose cars that stop the level from being solved until it is, or gives up.
bool Repair(Design& design, RandomGenerator& random, const SolveOptions& options, SolveResult& result) {
    // Each round solves the board and takes out one suspect, so success leaves in result the
    // solution of the design as it now stands. Hitting the state cap ends the repair at once,
    // since that outcome does not show that some car is to blame.
    for (int round = 0; round < 40; ++round) {
        Board board = design.ToBoard();
        result = Solve(board, options);
        if (result.outcome == SolveOutcome::kSolved)
            return true;
        if (result.outcome == SolveOutcome::kStateCapHit)
            return false;
        // Uses the most direct evidence there is: cars walled in, then cars the search never saw
        // leave, then those left when every car that can leave has gone.
        std::vector<int> suspects = !result.carsWalledIn.empty() ? result.carsWalledIn
                                    : !result.carsThatNeverLeave.empty()
                                        ? result.carsThatNeverLeave
                                        : CarsLeftAfterLeavingWhilePossible(board);
        // Suspects by their place among the loose cars.
        std::vector<int> loose;
        // n numbers the loose cars just as RemoveLooseCar counts them. If cars 0 and 1 are fixed,
        // a suspect car 4 is loose car 2.
        int n = 0;
        for (std::size_t car = 0; car < design.cars().size(); ++car) {
            if (design.cars()[car].fixed)
                continue;
            if (std::find(suspects.begin(), suspects.end(), static_cast<int>(car)) != suspects.end())
                loose.push_back(n);
            ++n;
        }
        // When all suspects belong to the shape, taking out other cars is not tried and the
        // candidate is dropped.
        if (loose.empty())
            return false;
        design.RemoveLooseCar(
            loose[static_cast<std::size_t>(random.Range(0, static_cast<int>(loose.size())))]);
    }
    return false;
}

// The rings that give the level its repositioning swipes (each holds up its own
// corner of the lot until one of its cars slides aside), then the shape.
void LayOutShape(Design& design, const LevelTarget& target, RandomGenerator& random) {
    // Whether a ring found room is not looked at here; what counts is the number of repositionings
    // in the solved board, which Meets tests later.
    for (int i = 0; i < target.minRepositions; ++i)
        design.PlaceRing(random);
    switch (target.shape) {
        case BoardShape::kScatter:
        case BoardShape::kRings:
        case BoardShape::kMirror:
            break;
        case BoardShape::kDiagonal:
            design.PlaceDiagonal(random);
            break;
        case BoardShape::kVanWall:
            design.PlaceVanWall(random);
            break;
    }
}

std::optional<Made> MakeCandidate(const LevelTarget& target, RandomGenerator& random,
                                  const SolveOptions& options) {
    // The same framing test that CheckLevel applies, made before any layout or solving is spent on
    // the grid.
    if (!CameraFitFault(target.grid).empty())
        return std::nullopt;
    Design design(target.grid, target.shape == BoardShape::kMirror);
    LayOutShape(design, target, random);
    const int vanChance = target.shape == BoardShape::kVanWall ? 35 : 22;
    for (int i = 0; i < target.obstacles; ++i)
        design.PlaceObstacle(random);
    // The target counts the cars of the shape too. On a mirrored board a pair may overshoot it by
    // one, and the loop gives up early once no place is found.
    while (static_cast<int>(design.cars().size()) < target.cars) {
        if (!design.PlaceLooseCar(random, vanChance))
            break;
    }
    SolveResult result;
    if (!Repair(design, random, options, result))
        return std::nullopt;
    Difficulty difficulty = Measure(design.ToBoard(), result);
    long long score = Score(difficulty, target);

    // Polish: take a loose car out, put one in, or both, and keep the change when
    // the level stays solvable and comes no further from its target.
    const int rounds = 30 + target.band;
    for (int round = 0; round < rounds; ++round) {
        // The first six rounds run even when the target is already met, which gives the score a
        // chance to rise.
        if (Meets(difficulty, target) && round >= 6)
            break;
        // Changes are made to a copy, so a rejected trial leaves the design and its solution
        // untouched.
        Design trial = design;
        // Too many swipes: a car is only taken out. Too few: one is only put in. Inside the window
        // one is put in, and in 80 of 100 rounds another is taken out first, which frees its cells
        // for the new one.
        const bool remove = difficulty.swipes > target.maxSwipes ||
                            (difficulty.swipes >= target.minSwipes && random.Range(0, 100) < 80);
        const bool add = difficulty.swipes < target.minSwipes || difficulty.swipes <= target.maxSwipes;
        if (remove && trial.LooseCars() > 0)
            trial.RemoveLooseCar(random.Range(0, trial.LooseCars()));
        if (add)
            trial.PlaceLooseCar(random, vanChance);
        const Board board = trial.ToBoard();
        SolveResult trialResult = Solve(board, options);
        if (trialResult.outcome != SolveOutcome::kSolved)
            continue;
        const Difficulty trialDifficulty = Measure(board, trialResult);
        const long long trialScore = Score(trialDifficulty, target);
        // Equal scores are accepted too, so the design can wander among equally good layouts
        // instead of sticking to the first.
        if (trialScore >= score) {
            design = std::move(trial);
            result = std::move(trialResult);
            difficulty = trialDifficulty;
            score = trialScore;
        }
    }
    if (!Meets(difficulty, target))
        return std::nullopt;
    // The shuffle renumbers the cars, and the search follows car order among
    // equally good states: prove the level as it will be shipped.
    design.ShuffleCars(random);
    // The earlier solution names cars by their old numbers, so it has to be replaced and not just
    // confirmed. The new one may also differ in length, hence the second Meets.
    result = Solve(design.ToBoard(), options);
    if (result.outcome != SolveOutcome::kSolved || !Meets(Measure(design.ToBoard(), result), target))
        return std::nullopt;
    return Made{std::move(design), std::move(result)};
}

// The two first levels teach, and are laid out by hand: every car simply
// leaves, and one must wait for another.
Made TeachingLevel(int index) {
    struct Placed {
        bool car;
        int kind;
        Vec2i anchor;
        int angle;
    };
    // The order of the cars in a layout is their numbering in the pack, and so in the tutorial
    // steps made from the solution.
    const std::vector<Placed> layouts[kTeachingLevels] = {
        {{true, kCar, {2, 5}, 270}, {true, kCar, {3, 3}, 180}, {true, kVan, {1, 0}, 270}},
        {{false, kCone, {0, 1}, 90},
         {true, kVan, {1, 2}, 0},
         {true, kCar, {0, 5}, 270},
         {true, kVan, {3, 1}, 90},
         {true, kCar, {3, 4}, 0}},
    };
    Design design({4, 6});
    for (const Placed& p : layouts[index]) {
        const PieceKind& kind = p.car ? kPackCarKinds[p.kind] : kPackObstacleKinds[p.kind];
        FieldElement footprint;
        footprint.size = kind.size;
        // The layouts give anchors and not corners, so the piece is built directly; PieceAt would
        // shift it.
        const Piece piece{p.kind, p.anchor, p.angle, PieceCells(footprint, p.anchor, p.angle), true};
        p.car ? design.AddCar(piece) : design.AddObstacle(piece);
    }
    SolveResult solution = Solve(design.ToBoard());
    return Made{std::move(design), std::move(solution)};
}

std::uint32_t SeedFor(std::uint64_t seed, int level, int attempt) {
    // seed_seq keeps 32 bits of each value, so the 64-bit seed goes in as two halves. MakeLevel
    // passes its round as the attempt.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(level), static_cast<std::uint32_t>(attempt)};
    std::uint32_t out = 0;
    sequence.generate(&out, &out + 1);
    return out;
}

// Level `index`, made from the `round`th of its seeds (a later round when an
// earlier one gave a level the pack already holds).
Made MakeLevel(int index, int round, const GeneratorOptions& options) {
    // The round makes no difference to a teaching level. The two layouts differ and come first in
    // the pack, so the search for repeats never has to remake them.
    if (index < kTeachingLevels)
        return TeachingLevel(index);
    const SolveOptions solve{options.maxStates};
    // One generator serves all attempts, so each continues where the last stopped and draws
    // different numbers. The loop below ends only when a candidate meets its target.
    RandomGenerator random(SeedFor(options.seed, index, round));
    for (int attempt = 0;; ++attempt) {
        LevelTarget target = TargetFor(index, attempt);
        // A level that keeps missing its window gets a wider one, never fewer
        // repositioning swipes.
        const int slack = attempt / 150;
        target.maxSwipes += slack;
        // Attempts 0 to 149 use the window as given; from attempt 300 the slack is 2 and a window
        // of 10 to 14 swipes becomes 8 to 16. The lower end stops at one swipe more than the
        // repositionings asked for.
        target.minSwipes = std::max(target.minRepositions + 1, target.minSwipes - slack);
        std::optional<Made> made = MakeCandidate(target, random, solve);
        if (made)
            return std::move(*made);
    }
}

// Two designs get the same key when they have the same size and the same pieces, whatever their
// order. Sorting is what does this: without it, shuffled cars would hide a repeat. Angles are part
// of the key, so a car turned half round makes a different level.
std::string Key(const Design& design) {
    nlohmann::json key = {design.size().x, design.size().y};
    std::vector<std::string> pieces;
    for (const Piece& p : design.obstacles())
        pieces.push_back(nlohmann::json{"o", p.kind, p.anchor.x, p.anchor.y, p.angle}.dump());
    for (const Piece& p : design.cars())
        pieces.push_back(nlohmann::json{"c", p.kind, p.anchor.x, p.anchor.y, p.angle}.dump());
    std::sort(pieces.begin(), pieces.end());
    return key.dump() + nlohmann::json(pieces).dump();
}

// The shop index is the entry's place in the kind table, so reordering a table changes the written
// pack.
nlohmann::ordered_json KindsJson(const PieceKind* kinds, std::size_t count) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < count; ++i) {
        list.push_back({{"id", kinds[i].id},
                        {"shopIndex", static_cast<int>(i)},
                        {"fieldElement", {{"size", {kinds[i].size.x, kinds[i].size.y}}}}});
    }
    return list;
}

nlohmann::ordered_json PlacementsJson(const std::vector<Piece>& pieces, const PieceKind* kinds) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Piece& p : pieces)
        list.push_back(
            {{"element", kinds[p.kind].id}, {"position", {p.anchor.x, p.anchor.y}}, {"angle", p.angle}});
    return list;
}

// The levels must come in pack order, because their position becomes the level number in the
// tutorials.
std::string PackText(const std::vector<Made>& levels) {
    nlohmann::ordered_json pack;
    pack["obstacles"] = KindsJson(kPackObstacleKinds, std::size(kPackObstacleKinds));
    pack["movableObjects"] = KindsJson(kPackCarKinds, std::size(kPackCarKinds));
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Made& made : levels) {
        const Design& d = made.design;
        list.push_back({{"size", {d.size().x, d.size().y}},
                        {"obstacles", PlacementsJson(d.obstacles(), kPackObstacleKinds)},
                        {"movableObjects", PlacementsJson(d.cars(), kPackCarKinds)}});
    }
    pack["levels"] = std::move(list);
    nlohmann::ordered_json tutorials = nlohmann::ordered_json::array();
    // A pack shorter than the teaching levels gets a tutorial only for the levels it has.
    for (std::size_t i = 0; i < std::min<std::size_t>(kTeachingLevels, levels.size()); ++i) {
        nlohmann::ordered_json steps = nlohmann::ordered_json::array();
        // swipe.car can be written as carId unchanged, because PlacementsJson lists the cars in
        // the design's order, the one that was solved.
        for (const Swipe& swipe : levels[i].solution.swipes)
            steps.push_back(
                {{"carId", swipe.car}, {"direction", SwipeDirectionName(SwipeDirectionOf(swipe.direction))}});
        tutorials.push_back({{"level", static_cast<int>(i)}, {"steps", std::move(steps)}});
    }
    pack["tutorials"] = std::move(tutorials);
    return WriteLevelPack(pack);
}

}  // namespace

// Made cannot be default-constructed, as Design needs a size, so the slots are optionals. They are
// all created up front, which lets each worker fill its own slot without a lock.
std::string GenerateLevelPack(const GeneratorOptions& options, const GeneratorProgress& progress) {
    std::vector<std::optional<Made>> levels(static_cast<std::size_t>(options.count));
    std::atomic<int> next{0};
    std::mutex report;
    auto work = [&] {
        // The atomic counter gives each index to one worker. Progress calls are serialised by the
        // mutex but come in the order levels are finished, not by index.
        for (int index = next++; index < options.count; index = next++) {
            levels[static_cast<std::size_t>(index)] = MakeLevel(index, 0, options);
            if (progress) {
                std::lock_guard lock(report);
                progress(index);
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works as well, so 4 jobs start 3 threads, and 1 or fewer start none. All
    // must be joined before the slots are read below.
    for (int i = 1; i < std::max(1, options.jobs); ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();

    // No two levels alike: a repeat is made again from its next seed, in level order.
    std::vector<Made> pack;
    std::set<std::string> seen;
    for (int index = 0; index < options.count; ++index) {
        Made made = std::move(*levels[static_cast<std::size_t>(index)]);
        // Round 0 was used by the workers, so remakes begin at 1. This runs on one thread in index
        // order, so which of two equal levels is remade does not depend on which worker finished
        // first.
        for (int round = 1; seen.count(Key(made.design)) != 0; ++round)
            made = MakeLevel(index, round, options);
        seen.insert(Key(made.design));
        pack.push_back(std::move(made));
    }
    return PackText(pack);
}

}  // namespace velmora::level_tools
