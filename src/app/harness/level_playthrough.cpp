/*
 * Plays a list of swipes in a headless game, one attempt per fresh start, and records what was
 * played as a script. PlayThrough owns the retry loop and the extra delay of each swipe; a Player
 * runs one attempt inside the PlayDriven callback, stepping frames through HeadlessControls and
 * reading the game's global state between them. The board model is advanced alongside the game, so
 * a difference between the two ends the attempt as a fault. Another start follows only when an
 * attempt names the swipe whose car met a pedestrian and that swipe's delay is still below its
 * limit.
 */
#include "app/harness/level_playthrough.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/harness/headless_run.h"
#include "app/level_tools/board_from_level.h"
#include "level/game_controller.h"
#include "level/level_database.h"
#include "level/level_objects_spawner.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/store/preference_store.h"
#include "presentation/game_ui_controller.h"
#include "traffic/detectcar.h"
#include "traffic/movable_controller.h"
#include "traffic/obstacle_controller.h"

namespace velmora::harness {

namespace {

using level_tools::Board;
using level_tools::CarPositions;
using level_tools::CellRect;
using level_tools::ScreenDirection;
using level_tools::Swipe;

// Converts counted frames into the seconds of the script, so it has to agree with the time one
// Frame() advances: 90 idle frames are written as "wait 1.5000".
constexpr int kFramesPerSecond = 60;
// A swipe waits at most this long for the board to come to rest.
constexpr int kReadyTimeoutFrames = 30 * kFramesPerSecond;
// After the last swipe the last car has this long to drive away.
constexpr int kFinishTimeoutFrames = 40 * kFramesPerSecond;
// A car that met a pedestrian leaves this much later at the next start, up to
// a whole walk there and back.
constexpr int kPedestrianRetryFrames = 20;
// The limit is 240 frames and a retry adds 20, so one swipe can be put off twelve times; at 240
// the next hit is final.
constexpr int kMostPedestrianDelayFrames = 4 * kFramesPerSecond;
// A gate barrier that dropped longer ago than this may lift before the car reaches it.
constexpr int kGateFreshFrames = 30;

// Screen y points up here, as it does for the direction words in ParseScript.
Vec2 ScreenVector(ScreenDirection direction) {
    switch (direction) {
        case ScreenDirection::kLeft:
            return {-1, 0};
        case ScreenDirection::kRight:
            return {1, 0};
        case ScreenDirection::kUp:
            return {0, 1};
        case ScreenDirection::kDown:
            return {0, -1};
    }
    return {0, 1};
}

// Both rectangles are half open, so sharing an edge is no overlap: one covering columns 2 and 3
// and one starting at column 4 fail on 4 < 4.
bool Overlaps(const CellRect& a, const CellRect& b) {
    return a.column < b.column + b.columns && b.column < a.column + a.columns && a.row < b.row + b.rows &&
           b.row < a.row + a.rows;
}

// The line of cells just past where a repositioning swipe leaves the car: what
// stops it there. Empty for a car that leaves the lot.
CellRect StopLine(const Board& board, const CarPositions& after, int car, ScreenDirection direction) {
    if (after[static_cast<std::size_t>(car)] == level_tools::kGone)
        return CellRect{0, 0, 0, 0};
    CellRect line = level_tools::CarCells(board, after, car);
    const bool larger = level_tools::MovesTowardsLarger(direction);
    if (board.cars[static_cast<std::size_t>(car)].axis == level_tools::CarAxis::kAcross) {
        // A car across columns 3 to 5 gets column 6 when moving towards larger columns and column
        // 2 otherwise. Its rows stay as they are, so the line is as wide as the car.
        line.column = larger ? line.column + line.columns : line.column - 1;
        line.columns = 1;
    } else {
        line.row = larger ? line.row + line.rows : line.row - 1;
        line.rows = 1;
    }
    return line;
}

// Outcome of one start. With hitBy at -1 a fault is final; otherwise it is the index of the swipe
// PlayThrough should delay.
struct Attempt {
    bool won = false;
    std::string fault;
    int hitBy = -1;  // the swipe whose car met a pedestrian
    std::string script;
};

class Player {
  public:
    // The delays need one entry per swipe, since Play indexes both with the same k. The level must
    // exist in the loaded database, because the lookup is dereferenced at once.
    Player(HeadlessControls& game, int level, const Board& board, const std::vector<Swipe>& swipes,
           const std::vector<int>& delays)
        : game_(game),
          level_(*GameController::LevelDatabase().GetLevel(level)),
          board_(board),
          swipes_(swipes),
          delays_(delays) {}

    // `expected` holds where the model has the cars before swipe k and `after` where they are once
    // it is done. The first is compared with the game, the second gives the stop line, and it
    // replaces `expected` only when the swipe has been sent without a hit.
    Attempt Play() {
        CarPositions expected = level_tools::StartPositions(board_);
        for (std::size_t k = 0; k < swipes_.size(); ++k) {
            const Swipe& swipe = swipes_[k];
            CarPositions after = expected;
            level_tools::ApplySwipe(board_, after, swipe.car, swipe.direction);
            const CellRect stop = StopLine(board_, after, swipe.car, swipe.direction);
            const std::string name = "swipe " + std::to_string(k + 1) + " (car " + std::to_string(swipe.car) +
                                     " " + std::string(level_tools::ScreenDirectionName(swipe.direction)) +
                                     ")";
            // Ready is asked before the first Step, so a board already at rest costs no frame.
            for (int waited = 0; !Ready(swipe.car, stop); ++waited) {
                if (waited > kReadyTimeoutFrames)
                    return Fault(name + ": the board never came to rest with touch open");
                if (!Step())
                    return Hit();
            }
            // The delay is added once the board is ready, which moves the car's departure relative
            // to the pedestrians without touching the delays of other swipes.
            for (int i = 0; i < delays_[k]; ++i) {
                if (!Step())
                    return Hit();
            }
            if (std::string wrong = Misplaced(expected); !wrong.empty())
                return Fault("before " + name + ": " + wrong);
            // The game and the script count cars in the spawned list, while the solution uses the
            // level's numbering; the two can differ once cars have left.
            const int onBoard = BoardIndex(swipe.car);
            if (onBoard < 0)
                return Fault(name + ": the car is no longer on the board");
            Emit("swipe " + std::to_string(onBoard) + " " +
                 std::string(level_tools::ScreenDirectionName(swipe.direction)));
            game_.Swipe(onBoard, ScreenVector(swipe.direction));
            // Swipe does not go through Step, so a failure it causes at once has to be looked for
            // here.
            if (Failed())
                return Hit();
            expected = after;
        }
        for (int waited = 0; !GameController::WinStage; ++waited) {
            if (waited > kFinishTimeoutFrames)
                return Fault("after the last swipe the level was not won: " +
                             std::to_string(LevelObjectsSpawner::MovablesCount()) +
                             " cars still on the board");
            if (!Step())
                return Hit();
        }
        // Besides asking for a state line, this flushes the frames waited for the win into the
        // script, so that a replay runs long enough to reach it.
        Emit("state");
        Attempt attempt;
        attempt.won = true;
        attempt.script = script_;
        return attempt;
    }

  private:
    // One frame; false when a pedestrian has just been hit.
    bool Step() {
        game_.Frame();
        ++idle_;
        // Runs once for each frame, which keeps frame_ in step with the game and dates a barrier's
        // drop to the exact frame.
        TrackGates();
        return !Failed();
    }

    static bool Failed() {
        return GameUIController::isLevelFail ||
               PreferenceStore::Current().GetInt(StoredKeys::kIsTrigger) != 0;
    }

    // Writes the frames since the last command as a single wait, then the command itself. Twenty
    // frames become "wait 0.3333"; the rounding error is far smaller than a frame of about 0.0167
    // seconds. With no idle frames the wait is left out.
    void Emit(const std::string& command) {
        if (idle_ > 0) {
            char wait[32];
            std::snprintf(wait, sizeof wait, "wait %.4f\n", static_cast<double>(idle_) / kFramesPerSecond);
            script_ += wait;
        }
        idle_ = 0;
        script_ += command + "\n";
    }

    // The script so far goes along with the fault, ending at the last command; frames idled after
    // it are not included.
    Attempt Fault(const std::string& why) const {
        Attempt attempt;
        attempt.fault = why;
        attempt.script = script_;
        return attempt;
    }

    // Begins with a general fault and sharpens it as far as the collision record allows. If no car
    // with data is found there, hitBy stays -1 and no retry follows.
    Attempt Hit() const {
        Attempt attempt = Fault("a car ran into a pedestrian");
        const GameObject* hit = Detectcar::instance ? Detectcar::instance->tmp : nullptr;
        const MovableController* car = hit ? hit->GetComponent<MovableController>() : nullptr;
        if (!car || !car->HasData())
            return attempt;
        // Data() refers to an element of the level's movableObjects, so its distance from the
        // first element is the car number that the swipes use.
        const auto index = static_cast<int>(&car->Data() - level_.movableObjects.data());
        attempt.fault = "car " + std::to_string(index) + " ran into a pedestrian on its way out";
        for (std::size_t k = 0; k < swipes_.size(); ++k) {
            // Only the swipe that sends the car off the lot is worth delaying; earlier ones merely
            // reposition it.
            if (swipes_[k].car == index && swipes_[k].leaves)
                attempt.hitBy = static_cast<int>(k);
        }
        return attempt;
    }

    // Compares addresses rather than contents, so cars with equal data are not confused. Returns
    // -1 when the spawned list no longer holds the car.
    int BoardIndex(int levelCar) const {
        const MovableObjectData* data = &level_.movableObjects[static_cast<std::size_t>(levelCar)];
        for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
            if (&LevelObjectsSpawner::GetCar(i).Data() == data)
                return i;
        }
        return -1;
    }

    // The car's first column (across) or row (along), from where it stands.
    int CellOf(const MovableController& car, int levelCar) const {
        const bool across =
            board_.cars[static_cast<std::size_t>(levelCar)].axis == level_tools::CarAxis::kAcross;
        const float length = static_cast<float>(car.Size().y);
        const Vec3 p = car.Position();
        // The position is the car's centre, and rows run against z. On a board of 6 rows, a car of
        // length 2 at z = 4 has its first row at 6 - 4 - 1 = 1.
        const float first = across ? p.x - length / 2 : static_cast<float>(board_.rows) - p.z - length / 2;
        // Rounding matters: a car resting at 2.98 belongs to cell 3, where a plain cast would give
        // 2.
        return static_cast<int>(std::lround(first));
    }

    std::string Misplaced(const CarPositions& expected) const {
        for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
            const MovableController& car = LevelObjectsSpawner::GetCar(i);
            const auto levelCar = static_cast<int>(&car.Data() - level_.movableObjects.data());
            const std::uint8_t want = expected[static_cast<std::size_t>(levelCar)];
            // A car on its way out may still be in the spawned list although the model has no cell
            // for it, so it is not compared.
            if (car.IsFinishing() || want == level_tools::kGone)
                continue;
            if (CellOf(car, levelCar) != want)
                return "car " + std::to_string(levelCar) + " stands at " +
                       std::to_string(CellOf(car, levelCar)) + " where the solution has it at " +
                       std::to_string(want);
        }
        return {};
    }

    bool OffTheLot(const MovableController& car) const {
        const Vec3 p = car.Position();
        // Half the length plus a little slack: on a lot 6 columns wide, a car of length 2 is off
        // to the right once its centre passes x = 7.2.
        const float margin = static_cast<float>(car.Size().y) / 2 + 0.2f;
        return p.x < -margin || p.x > static_cast<float>(board_.columns) + margin || p.z < -margin ||
               p.z > static_cast<float>(board_.rows) + margin;
    }

    bool Ready(int levelCar, const CellRect& stop) const {
        if (!UITouchHandler::Enabled || GameController::StartStage ||
            PreferenceStore::Current().GetInt(StoredKeys::kBlockTouch) != 0)
            return false;
        const int onBoard = BoardIndex(levelCar);
        if (onBoard < 0 || !LevelObjectsSpawner::GetCar(onBoard).IsInteractable())
            return false;
        for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
            const MovableController& car = LevelObjectsSpawner::GetCar(i);
            // Departing cars keep moving, so waiting for them to stop would be no use; they block
            // the swipe only until they have cleared the lot.
            if (car.IsFinishing() ? !OffTheLot(car) : (car.isMoving || car.isCollisionMovement))
                return false;
        }
        // A gate barrier that is to stop the car must have dropped just now, so
        // that it stays down until the car is there.
        for (const auto& [gate, dropped] : gates_) {
            const CellRect cells = level_tools::PieceCells(gate->Data().element->fieldElement,
                                                           gate->Data().position, gate->Data().angle);
            // A barrier that dropped at frame 100 allows the swipe up to frame 130; from 131 on
            // the swipe waits for the next drop.
            if (Overlaps(cells, stop) && (dropped < 0 || frame_ - dropped > kGateFreshFrames))
                return false;
        }
        return true;
    }

    // When each gate barrier last dropped (its collider came on), or -1 while it is up.
    void TrackGates() {
        ++frame_;
        for (ObstacleController* gate : LevelObjectsSpawner::obstacles) {
            // Ready reads Data() of each gate recorded here, so obstacles without data must stay
            // out of the map.
            if (!gate || !gate->isMoving || !gate->blockingCollider || !gate->HasData())
                continue;
            const bool down = gate->blockingCollider->enabled();
            // try_emplace leaves a known gate's entry alone, so the drop frame is written only on
            // the change from up to down and is not renewed while the barrier stays down.
            auto [at, added] = gates_.try_emplace(gate, -1);
            if (!down)
                at->second = -1;
            else if (at->second < 0)
                at->second = frame_;
        }
    }

    HeadlessControls& game_;
    // Must refer to the game's own level: cars are identified by addresses inside it, and a copy
    // would match none.
    const Level& level_;
    const Board& board_;
    const std::vector<Swipe>& swipes_;
    const std::vector<int>& delays_;
    std::string script_;
    int idle_ = 0;
    long frame_ = 0;
    std::map<const ObstacleController*, long> gates_;
};

}  // namespace

Playthrough PlayThrough(const HeadlessOptions& given, int level, const Board& board,
                        const std::vector<Swipe>& swipes, const content::GameAssets* assets) {
    HeadlessOptions options = given;
    // Process id and level in the name keep runs in different processes, or of different levels,
    // out of each other's data.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() /
        ("velmora-playthrough-" + std::to_string(::getpid()) + "-" + std::to_string(level));
    options.dataDir = scratch.string();
    options.level = level;
    options.directLevel = level;
    options.seed = 1;
    options.skipSplash = true;
    options.script.clear();

    std::vector<int> delays(swipes.size(), 0);
    Playthrough result;
    while (true) {
        // Wiping the directory before each start keeps stored values, such as the trigger flag
        // that Failed reads, from leaking into the next attempt.
        std::filesystem::remove_all(scratch);
        ++result.starts;
        Attempt attempt;
        std::ostringstream sink;  // the game's own lines
        PlayDriven(
            options, sink,
            [&](HeadlessControls& game) { attempt = Player(game, level, board, swipes, delays).Play(); },
            assets);
        result.script = attempt.script;
        if (attempt.won) {
            result.won = true;
            break;
        }
        // hitBy is tested first because it is used as an index. Each retry raises one bounded
        // delay, so the loop must end.
        const bool retry = attempt.hitBy >= 0 &&
                           delays[static_cast<std::size_t>(attempt.hitBy)] < kMostPedestrianDelayFrames;
        if (!retry) {
            result.fault = attempt.fault;
            break;
        }
        delays[static_cast<std::size_t>(attempt.hitBy)] += kPedestrianRetryFrames;
    }
    std::filesystem::remove_all(scratch);
    return result;
}

}  // namespace velmora::harness
