/*
 * Finds a shortest sequence of swipes that clears a board, or shows that there is none. Solve
 * first turns down boards where obstacles shut a car in on both sides, then runs a best-first
 * search over car positions. Each state is rated by the swipes made, the cars still there and the
 * groups of cars that block each other; Deadlocks gets that last number from a greedy pass and
 * CountDeadlocks. Once no group is left, the greedy pass supplies the remaining swipes, and Replay
 * fills in the details of every swipe.
 */
#include "app/level_tools/solver.h"

#include <algorithm>
#include <cstring>

namespace velmora::level_tools {

namespace {

// The hash only picks a slot. State indices follow the order of insertion, so neither the hash nor
// the machine's byte order changes which solution is found.
std::uint32_t HashBytes(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ count;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t chunk;
        // Copying the bytes avoids a misaligned read, since a state may start at any address in
        // the byte store.
        std::memcpy(&chunk, bytes + i, 8);
        h = (h ^ chunk) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    for (; i < count; ++i)
        h = (h ^ bytes[i]) * 0x100000001B3ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// Board states found so far, each stored once.
class StateSet {
  public:
    // The number of slots starts as a power of two and only doubles, so a mask can stand in for a
    // modulo.
    explicit StateSet(std::size_t width) : width_(width), slots_(1024, 0) {}

    std::size_t size() const { return hashes_.size(); }
    // The pointer is good only until the next Insert of a new state, which may move the bytes; Run
    // therefore copies a state out before expanding it.
    const std::uint8_t* At(std::uint32_t index) const { return bytes_.data() + index * width_; }

    // The index of `state`, adding it when new; `added` tells which.
    std::uint32_t Insert(const std::uint8_t* state, bool& added) {
        // At most half of the slots are ever taken, so probing always meets a free one and ends.
        // With 1024 slots, the call made when 512 states are stored doubles the table first.
        if ((size() + 1) * 2 > slots_.size())
            Grow();
        std::uint32_t hash = HashBytes(state, width_);
        std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            std::uint32_t entry = slots_[slot];
            if (entry == 0) {
                auto index = static_cast<std::uint32_t>(size());
                slots_[slot] = index + 1;
                hashes_.push_back(hash);
                bytes_.insert(bytes_.end(), state, state + width_);
                added = true;
                return index;
            }
            std::uint32_t index = entry - 1;
            // Comparing the stored hashes first spares most byte comparisons, but only equal bytes
            // make two states the same.
            if (hashes_[index] == hash && std::memcmp(At(index), state, width_) == 0) {
                added = false;
                return index;
            }
        }
    }

  private:
    // Stored states are known to differ, so each one goes to the first free slot from its kept
    // hash without comparing bytes. Indices stay as they were.
    void Grow() {
        std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
        std::size_t mask = slots.size() - 1;
        for (std::uint32_t index = 0; index < size(); ++index) {
            std::size_t slot = hashes_[index] & mask;
            while (slots[slot] != 0)
                slot = (slot + 1) & mask;
            slots[slot] = index + 1;
        }
        slots_.swap(slots);
    }

    std::size_t width_;
    std::vector<std::uint32_t> slots_;  // index + 1, or 0 for a free slot
    std::vector<std::uint32_t> hashes_;
    std::vector<std::uint8_t> bytes_;
};

// How a state was reached most cheaply so far. Node i belongs to state i of the StateSet, so both
// must grow in step.
struct Node {
    // Index 0 is the start board, which has no swipe of its own and ends the walk back in Finish.
    std::uint32_t parent = 0;
    std::uint16_t car = 0;
    ScreenDirection direction = ScreenDirection::kUp;
    // Set once the node is expanded; a cheaper path replaces the whole node and thereby clears it.
    bool closed = false;
    std::uint16_t deadlocks = 0;  // groups of cars that swipes taking cars out cannot clear
    std::uint16_t swipes = 0;
    std::uint16_t carsOnBoard = 0;
    std::uint16_t bound = 0;  // least swipes of a solution through here

    // Every car left needs one swipe to leave and every group one more to reposition. After 3
    // swipes with 5 cars and 1 group left, no solution through here takes fewer than 3 + 5 + 1 =
    // 9.
    int OwnBound() const { return swipes + carsOnBoard + deadlocks; }
};

// Takes out every car that can leave, again and again, in index order. Returns
// the swipes; `positions` and `occupancy` end as the board it got stuck on.
std::vector<Swipe> LeaveWhilePossible(const Board& board, CarPositions& positions, Occupancy& occupancy) {
    std::vector<Swipe> swipes;
    // A departure can open the way for a car with a lower index, so passes repeat until one takes
    // nothing out. Leaving only frees cells, so the order does not affect which cars are stuck at
    // the end.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t car = 0; car < board.cars.size(); ++car) {
            if (positions[car] == kGone)
                continue;
            for (bool larger : {false, true}) {
                ScreenDirection direction = DirectionAlong(board.cars[car].axis, larger);
                if (SlideCar(board, occupancy, positions, static_cast<int>(car), direction).leaves) {
                    // The cells are worked out from the car's position, so they have to be emptied
                    // before that becomes kGone.
                    occupancy.Fill(CarCells(board, positions, static_cast<int>(car)), 0);
                    positions[car] = kGone;
                    swipes.push_back(Swipe{static_cast<int>(car), direction});
                    changed = true;
                    break;
                }
            }
        }
    }
    return swipes;
}

bool AllGone(const CarPositions& positions) {
    return std::all_of(positions.begin(), positions.end(), [](std::uint8_t p) { return p == kGone; });
}

// The cars left after the greedy pass fall into groups, each car joined to the
// cars it would hit first on every side without an obstacle. No car of a group
// can leave before a car of the group moves, so the first to move only
// repositions: every group needs a repositioning swipe of its own.
int CountDeadlocks(const Board& board, const CarPositions& positions) {
    const int columns = board.columns;
    // Cells that stay at -1 are free.
    std::vector<int> owner(static_cast<std::size_t>(board.columns * board.rows), -1);  // car, or -2 obstacle
    auto cell = [&](int x, int y) -> int& { return owner[static_cast<std::size_t>(y * columns + x)]; };
    for (const CellRect& o : board.obstacles) {
        for (int y = o.row; y < o.row + o.rows; ++y)
            for (int x = o.column; x < o.column + o.columns; ++x)
                cell(x, y) = -2;
    }
    // A union-find forest: a car whose entry is its own index is the root of its group. Cars that
    // have gone keep an entry but are not counted.
    std::vector<int> group(positions.size());
    int groups = 0;
    for (std::size_t car = 0; car < positions.size(); ++car) {
        group[car] = static_cast<int>(car);
        if (positions[car] == kGone)
            continue;
        ++groups;
        CellRect c = CarCells(board, positions, static_cast<int>(car));
        for (int y = c.row; y < c.row + c.rows; ++y)
            for (int x = c.column; x < c.column + c.columns; ++x)
                cell(x, y) = static_cast<int>(car);
    }
    // Shortens the path while walking up, by pointing each visited entry at its grandparent.
    auto find = [&group](int i) {
        while (group[static_cast<std::size_t>(i)] != i)
            i = group[static_cast<std::size_t>(i)] =
                group[static_cast<std::size_t>(group[static_cast<std::size_t>(i)])];
        return i;
    };
    std::vector<int> nearest;
    for (std::size_t car = 0; car < positions.size(); ++car) {
        if (positions[car] == kGone)
            continue;
        const CellRect c = CarCells(board, positions, static_cast<int>(car));
        const bool across = board.cars[car].axis == CarAxis::kAcross;
        const int limit = across ? board.columns : board.rows;
        const int laneFirst = across ? c.row : c.column;
        const int laneWidth = across ? c.rows : c.columns;
        for (int step : {-1, 1}) {
            // Starts on the line of cells just beyond the car's edge: a car across columns 2 and 3
            // begins at column 4 or column 1.
            int line = across ? (step > 0 ? c.column + c.columns : c.column - 1)
                              : (step > 0 ? c.row + c.rows : c.row - 1);
            bool walled = false;
            int nearestLine = -1;
            nearest.clear();
            // The walk goes on past the nearest cars to the edge of the board, because an obstacle
            // further along shuts this side just as well.
            for (; line >= 0 && line < limit && !walled; line += step) {
                for (int i = laneFirst; i < laneFirst + laneWidth; ++i) {
                    int who = across ? cell(line, i) : cell(i, line);
                    if (who == -2) {
                        walled = true;
                    } else if (who >= 0 && (nearestLine < 0 || nearestLine == line)) {
                        nearestLine = line;
                        nearest.push_back(who);
                    }
                }
            }
            // The car can never leave on this side, so what stands there is no reason for it to be
            // stuck.
            if (walled)
                continue;
            for (int other : nearest) {
                int a = find(static_cast<int>(car)), b = find(other);
                // Only joining two different groups lowers the count. Take four stuck cars where 0
                // faces 1, 1 faces 0, 2 faces 3 and 3 faces 0: the count goes 4, 3, 3, 2, 1.
                if (a != b) {
                    group[static_cast<std::size_t>(a)] = b;
                    --groups;
                }
            }
        }
    }
    return groups;
}

// Whether an obstacle stands in the car's lane on that side: it can never pass it.
bool WalledOff(const Board& board, int car, bool larger) {
    const BoardCar& data = board.cars[static_cast<std::size_t>(car)];
    // The start cells are enough, because a car moves only along its axis and so keeps its lane
    // and its side of every obstacle.
    const CellRect& c = data.cells;
    for (const CellRect& o : board.obstacles) {
        if (data.axis == CarAxis::kAcross) {
            // The ranges are half open: a car in rows 2 and 3 and an obstacle starting at row 4 do
            // not overlap, since 4 < 2 + 2 is false.
            bool inLane = o.row < c.row + c.rows && c.row < o.row + o.rows;
            bool onSide = larger ? o.column >= c.column + c.columns : o.column + o.columns <= c.column;
            if (inLane && onSide)
                return true;
        } else {
            bool inLane = o.column < c.column + c.columns && c.column < o.column + o.columns;
            bool onSide = larger ? o.row >= c.row + c.rows : o.row + o.rows <= c.row;
            if (inLane && onSide)
                return true;
        }
    }
    return false;
}

// Plays the swipes from the start board to fill in leaves and cells. They must be in playing
// order, as each slide depends on where the earlier ones left the cars.
std::vector<Swipe> Replay(const Board& board, std::vector<Swipe> swipes) {
    CarPositions positions = StartPositions(board);
    for (Swipe& swipe : swipes) {
        Slide slide = ApplySwipe(board, positions, swipe.car, swipe.direction);
        swipe.leaves = slide.leaves;
        swipe.cells = slide.cells;
    }
    return swipes;
}

// One search over one board. Run never clears the stored states, nodes and buckets, so each object
// serves for a single run, and the board must outlive it.
class Search {
  public:
    Search(const Board& board, const SolveOptions& options)
        : board_(board),
          maxStates_(std::min<std::size_t>(options.maxStates, 0xFFFFFFF0u)),
          carCount_(board.cars.size()),
          states_(carCount_),
          carLeft_(carCount_, false),
          occupancy_(board, StartPositions(board)) {}

    SolveResult Run() {
        const CarPositions start = StartPositions(board_);
        bool added = false;
        // The start board has to go in first, because index 0 marks the end of every path.
        states_.Insert(start.data(), added);
        Node root;
        root.carsOnBoard = static_cast<std::uint16_t>(carCount_);
        root.deadlocks = Deadlocks(start);
        root.bound = static_cast<std::uint16_t>(root.OwnBound());
        nodes_.push_back(root);
        // Bounds never drop below the root's, so counting from it makes the first bucket start at
        // 0.
        baseBound_ = root.bound;
        Push(0);

        CarPositions positions(carCount_), next(carCount_);
        while (next_ < buckets_.size()) {
            if (buckets_[next_].empty()) {
                ++next_;
                continue;
            }
            const std::size_t bucket = next_;
            std::uint32_t current = buckets_[bucket].back();
            buckets_[bucket].pop_back();
            Node& node = nodes_[current];
            // Entries are not removed when a node is reached more cheaply; it is pushed again
            // instead. An old entry is recognised here by a closed node or a bucket that no longer
            // matches.
            if (node.closed || Bucket(node) != bucket)
                continue;
            node.closed = true;
            // Nodes come out in order of their bound, and without groups that bound is the exact
            // length of the solution: the swipes made plus one for each car left.
            if (node.deadlocks == 0)
                return Finish(current);
            std::memcpy(positions.data(), states_.At(current), carCount_);
            occupancy_.Reset(board_, positions);
            for (std::size_t car = 0; car < carCount_; ++car) {
                if (positions[car] == kGone)
                    continue;
                for (bool larger : {false, true}) {
                    ScreenDirection direction = DirectionAlong(board_.cars[car].axis, larger);
                    Slide slide = SlideCar(board_, occupancy_, positions, static_cast<int>(car), direction);
                    if (!slide.Moves())
                        continue;
                    next = positions;
                    next[car] =
                        slide.leaves
                            ? kGone
                            : static_cast<std::uint8_t>(next[car] + (larger ? slide.cells : -slide.cells));
                    // Tested before the lookup, so a full set ends the search even if the next
                    // state is already known.
                    if (states_.size() >= maxStates_)
                        return Capped();
                    std::uint32_t index = states_.Insert(next.data(), added);
                    // Looked up again for each swipe, because push_back below may move the nodes
                    // and leave an earlier reference dangling.
                    const Node& from = nodes_[current];
                    Node reached;
                    reached.parent = current;
                    reached.car = static_cast<std::uint16_t>(car);
                    reached.direction = direction;
                    reached.swipes = static_cast<std::uint16_t>(from.swipes + 1);
                    reached.carsOnBoard =
                        static_cast<std::uint16_t>(from.carsOnBoard - (slide.leaves ? 1 : 0));
                    if (added) {
                        // Taking a car out leaves the greedy pass's verdict as it was.
                        reached.deadlocks = slide.leaves ? from.deadlocks : Deadlocks(next);
                        // New states are enough to see every car that can leave: the first stored
                        // state without a given car is always reached by that car leaving.
                        if (slide.leaves) {
                            carLeft_[car] = true;
                            mostCleared_ =
                                std::max(mostCleared_, static_cast<int>(carCount_ - reached.carsOnBoard));
                        }
                    } else {
                        const Node& known = nodes_[index];
                        // The state is known at the same or a lower cost, so this path cannot
                        // improve it. It also keeps the root, with its 0 swipes, from ever being
                        // replaced.
                        if (known.swipes <= reached.swipes)
                            continue;
                        // The groups depend only on the positions, so the earlier count still
                        // holds.
                        reached.deadlocks = known.deadlocks;
                    }
                    // A bound never falls along a path (a repositioning swipe can join
                    // groups), so the buckets are walked in order.
                    reached.bound = static_cast<std::uint16_t>(std::max<int>(from.bound, reached.OwnBound()));
                    // A new state's index equals the size of nodes_ before the push. The node must
                    // be in place before Finish, which follows its parents.
                    if (added)
                        nodes_.push_back(reached);
                    else
                        nodes_[index] = reached;  // reached more cheaply: open again
                    // Cleared by leaving alone at the least bound: nothing can beat it.
                    if (reached.deadlocks == 0 && reached.bound == nodes_[current].bound)
                        return Finish(index);
                    Push(index);
                }
            }
        }
        // No open state is left, so everything reachable has been tried without clearing the
        // board.
        return Unsolvable();
    }

  private:
    // By bound, then by the groups still to free, so that swipes which free a group
    // are followed first among equally good ones.
    std::size_t Bucket(const Node& node) const {
        // There are never more groups than cars, so carCount_ + 1 buckets per bound keep the
        // bounds apart. With 5 cars and a base bound of 7, a node of bound 8 with 2 groups goes to
        // (8 - 7) * 6 + 2 = 8.
        return static_cast<std::size_t>(node.bound - baseBound_) * (carCount_ + 1) + node.deadlocks;
    }

    void Push(std::uint32_t index) {
        std::size_t bucket = Bucket(nodes_[index]);
        if (buckets_.size() <= bucket)
            buckets_.resize(bucket + 1);
        buckets_[bucket].push_back(index);
        // A swipe that frees a group keeps the bound but lands in a lower bucket, so the walk has
        // to step back to it.
        next_ = std::min(next_, bucket);
    }

    // Works on scratch copies, because the greedy pass empties the board while Run is still using
    // its own positions and occupancy.
    int Deadlocks(const CarPositions& positions) {
        scratchPositions_ = positions;
        scratchOccupancy_.Reset(board_, scratchPositions_);
        LeaveWhilePossible(board_, scratchPositions_, scratchOccupancy_);
        return AllGone(scratchPositions_) ? 0 : CountDeadlocks(board_, scratchPositions_);
    }

    SolveResult Finish(std::uint32_t last) {
        std::vector<Swipe> swipes;
        // Collects the swipes from the last to the first, hence the reversal before the greedy
        // ones are added.
        for (std::uint32_t at = last; at != 0; at = nodes_[at].parent)
            swipes.push_back(Swipe{nodes_[at].car, nodes_[at].direction});
        std::reverse(swipes.begin(), swipes.end());
        CarPositions positions(carCount_);
        if (carCount_ > 0)  // an empty board has no state bytes to copy
            std::memcpy(positions.data(), states_.At(last), carCount_);
        Occupancy occupancy(board_, positions);
        for (const Swipe& swipe : LeaveWhilePossible(board_, positions, occupancy))
            swipes.push_back(swipe);
        SolveResult result;
        result.outcome = SolveOutcome::kSolved;
        result.swipes = Replay(board_, std::move(swipes));
        result.statesExplored = states_.size();
        return result;
    }

    SolveResult Capped() const {
        SolveResult result;
        result.outcome = SolveOutcome::kStateCapHit;
        result.statesExplored = states_.size();
        return result;
    }

    SolveResult Unsolvable() const {
        SolveResult result;
        result.outcome = SolveOutcome::kUnsolvable;
        result.statesExplored = states_.size();
        // Together with the cars that never leave, this is what DescribeFailure draws on to
        // explain the result.
        result.mostCarsCleared = mostCleared_;
        for (std::size_t car = 0; car < carCount_; ++car) {
            if (!carLeft_[car])
                result.carsThatNeverLeave.push_back(static_cast<int>(car));
        }
        return result;
    }

    const Board& board_;
    // State indices are 32-bit: a larger cap could never be reached in memory anyway.
    const std::size_t maxStates_;
    // Must stay declared before states_ and carLeft_, whose initialisers read it; members are
    // initialised in order of declaration.
    std::size_t carCount_;
    StateSet states_;
    std::vector<Node> nodes_;
    std::vector<std::vector<std::uint32_t>> buckets_;  // see Bucket(); each a stack, deepest on top
    std::size_t next_ = 0;                             // no bucket below holds a node
    int baseBound_ = 0;
    // By car: whether it is gone in some state found so far, not necessarily together with the
    // others.
    std::vector<bool> carLeft_;
    int mostCleared_ = 0;
    // Holds the board of the node being expanded; it is reset once per node and only read while
    // its swipes are tried.
    Occupancy occupancy_;
    CarPositions scratchPositions_;
    Occupancy scratchOccupancy_{board_, StartPositions(board_)};
};

}  // namespace

// Relies on the leaves flags that Replay sets. A result without a solution has no swipes and gives
// 0.
int SolveResult::Repositions() const {
    int count = 0;
    for (const Swipe& swipe : swipes)
        count += swipe.leaves ? 0 : 1;
    return count;
}

SolveResult Solve(const Board& board, const SolveOptions& options) {
    // A car shut in on both sides settles the matter without a search, and the result names every
    // such car. An empty board passes this test and is solved with no swipes.
    SolveResult walled;
    walled.outcome = SolveOutcome::kUnsolvable;
    walled.statesExplored = 1;
    for (std::size_t car = 0; car < board.cars.size(); ++car) {
        if (WalledOff(board, static_cast<int>(car), false) && WalledOff(board, static_cast<int>(car), true))
            walled.carsWalledIn.push_back(static_cast<int>(car));
    }
    if (!walled.carsWalledIn.empty())
        return walled;
    return Search(board, options).Run();
}

// The indices come back in ascending order. An empty list means the board can be cleared without a
// single repositioning swipe.
std::vector<int> CarsLeftAfterLeavingWhilePossible(const Board& board) {
    CarPositions positions = StartPositions(board);
    Occupancy occupancy(board, positions);
    LeaveWhilePossible(board, positions, occupancy);
    std::vector<int> cars;
    for (std::size_t car = 0; car < positions.size(); ++car) {
        if (positions[car] != kGone)
            cars.push_back(static_cast<int>(car));
    }
    return cars;
}

std::string DescribeFailure(const SolveResult& result) {
    const std::string explored = std::to_string(result.statesExplored) + " states explored";
    auto carList = [](const std::vector<int>& cars) {
        std::string text = cars.size() == 1 ? "car " : "cars ";
        for (std::size_t i = 0; i < cars.size(); ++i)
            text += (i == 0 ? "" : ", ") + std::to_string(cars[i]);
        return text;
    };
    switch (result.outcome) {
        case SolveOutcome::kSolved:
            return "solved";
        case SolveOutcome::kStateCapHit:
            return "search stopped at the cap of " + std::to_string(result.statesExplored) +
                   " states before it found a solution";
        case SolveOutcome::kUnsolvable:
            break;
    }
    // Has to come before the next test: Solve returns walled-in boards without a search, so their
    // list of cars that never leave is empty too.
    if (!result.carsWalledIn.empty())
        return "no sequence clears " + carList(result.carsWalledIn) +
               ": an obstacle stands in the way both ways";
    // Every car can leave in some line of play, yet no line clears them all, so the best count is
    // given instead of car numbers.
    if (result.carsThatNeverLeave.empty()) {
        return "no sequence clears every car: at best " + std::to_string(result.mostCarsCleared) +
               " leave (" + explored + ")";
    }
    return "no sequence clears " + carList(result.carsThatNeverLeave) + " (" + explored + ")";
}

}  // namespace velmora::level_tools
