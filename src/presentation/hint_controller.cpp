/*
 * Answers a hint request with a swipe found by an installed search, which runs on a detached
 * thread so that frames go on meanwhile. RequestHint only settles the price and sets pending_;
 * Update then retries Launch until the board can be copied, and polls job_ until Finish charges
 * any coins and shows the move. The worker sees just the copied board, and searchedCars_ maps its
 * answer back to the scene's cars. A change of level resets the whole cycle. InstallSearch must
 * have run before a request has any effect.
 */
#include "presentation/hint_controller.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "level/game_controller.h"
#include "level/level.h"
#include "level/level_controller.h"
#include "level/level_objects_spawner.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "presentation/ad_requests.h"
#include "presentation/tutorial_controller.h"
#include "traffic/movable_controller.h"

namespace velmora {

HintController* HintController::instance = nullptr;

namespace {

// A function-local static is built on first use, so the search can be installed even during static
// initialisation of another source.
HintSearch& Search() {
    static HintSearch search;
    return search;
}

const bool kStaticsRegistered = Statics::OnSceneUnload([] { HintController::instance = nullptr; });

HintBoard::Block BlockOf(const FieldElement& element, Vec2i anchor, int angle) {
    const std::vector<Vec2i> cells = element.GetGridCells(anchor, angle);
    if (cells.empty())
        return {anchor.x, anchor.y, 0, 0};
    Vec2i low = cells.front(), high = cells.front();
    for (Vec2i cell : cells) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // Both ends are inclusive, hence the + 1: cells (2,3) and (2,4) give column 2, row 3, width 1,
    // height 2.
    return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

}  // namespace

// Shared by the frame and the worker: the worker writes the result, then `done`.
struct HintController::Job {
    HintBoard board;
    std::optional<HintMove> move;
    std::atomic<bool> done{false};
};

void HintController::InstallSearch(HintSearch search) {
    Search() = std::move(search);
}

bool HintController::HasSearch() {
    return static_cast<bool>(Search());
}

void HintController::Start() {
    instance = this;
    RefreshPrice();
}

void HintController::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a controller that started later
    // keeps its place.
    if (instance == this)
        instance = nullptr;
    // A running search finishes on its own and drops its half of the job.
    job_.reset();
}

// Covers both phases of a request: waiting for the cars to stand still, and the worker running.
bool HintController::Searching() const {
    return pending_ || job_ != nullptr;
}

int HintController::ShownCar() const {
    if (!shownCar_ || !TutorialController::HintShown())
        return -1;
    // The stored pointer is only compared with the addresses of the current cars, so one that is
    // no longer listed gives -1.
    for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
        if (&LevelObjectsSpawner::GetCar(i) == shownCar_)
            return i;
    }
    return -1;
}

void HintController::RequestHint() {
    if (!HasSearch() || Searching() || TutorialController::Active || GameController::WinStage ||
        GameController::StartStage)
        return;
    // The hint on screen is still the next swipe: show it again, for nothing.
    if (ShownCar() >= 0)
        return;
    message_.clear();
    if (hintsUsed_ < kFreeHints) {
        price_ = 0;
        pending_ = true;
    } else if (PreferenceStore::Current().GetInt(StoredKeys::kTotalCash) >= kHintPrice) {
        price_ = kHintPrice;
        pending_ = true;
    } else {
        message_ = "A hint costs " + std::to_string(kHintPrice) + " coins: watch a video for one";
        // The reward may arrive after this object is gone, so the token is tested before
        // Searching() reads any member.
        std::weak_ptr<void> alive = gameObject().aliveToken();
        AdRequests::Show_RewardedAds([this, alive] {
            if (alive.expired() || Searching())
                return;
            message_.clear();
            price_ = 0;
            pending_ = true;
        });
    }
}

// Gives no board while there is no level or a car is in motion on the lot. On success, cars and
// board.cars have the same order; finishing cars are left out, so an index here can differ from
// the spawner's.
std::optional<HintBoard> HintController::BoardAsItStands(std::vector<MovableController*>& cars) {
    cars.clear();
    const Level* level = LevelController::CurrentLevel;
    if (!level)
        return std::nullopt;
    HintBoard board;
    board.columns = level->size.x;
    board.rows = level->size.y;
    for (const ObstacleData& obstacle : level->obstacles)
        board.obstacles.push_back(BlockOf(obstacle.element->fieldElement, obstacle.position, obstacle.angle));
    for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
        MovableController& car = LevelObjectsSpawner::GetCar(i);
        if (car.IsFinishing()) {
            // Gone for the search once it is off the lot; until then it is in the way.
            const Vec3 p = car.Position();
            // Half the car's length plus a little slack: a length of 3 gives 1.7, so on a lot 6
            // columns wide the centre must pass -1.7 or 7.7 to be clear sideways.
            const float margin = static_cast<float>(car.Size().y) / 2 + 0.2f;
            if (p.x > -margin && p.x < static_cast<float>(board.columns) + margin && p.z > -margin &&
                p.z < static_cast<float>(board.rows) + margin)
                return std::nullopt;
            continue;
        }
        if (car.isMoving || car.isCollisionMovement || !car.HasData())
            return std::nullopt;
        // The car's cells where it stands now: its footprint about its centre.
        const bool across = car.Data().angle % 180 != 0;
        const Vec2i size = car.Size();
        // A quarter turn swaps the footprint: a 1 by 3 car lying across covers 3 columns and 1
        // row.
        const int columns = across ? size.y : size.x, rows = across ? size.x : size.y;
        const Vec3 centre = car.Position();
        const int column = static_cast<int>(std::lround(centre.x - static_cast<float>(columns) / 2));
        // Rows count down from the far edge while z grows towards it: with 8 rows, a car 3 rows
        // long centred at z 6.5 starts at row 8 - 6.5 - 1.5 = 0.
        const int row = static_cast<int>(
            std::lround(static_cast<float>(board.rows) - centre.z - static_cast<float>(rows) / 2));
        board.cars.push_back({{column, row, columns, rows}, across});
        cars.push_back(&car);
    }
    return board;
}

void HintController::Launch() {
    std::optional<HintBoard> board = BoardAsItStands(searchedCars_);
    if (!board)
        return;  // a car is still on its way; look again next frame
    pending_ = false;
    if (board->cars.empty())
        return;  // every car is on its way out: nothing left to hint
    job_ = std::make_shared<Job>();
    job_->board = std::move(*board);
    // The thread captures its own share of the job and a copy of the search, not this, so it can
    // outlive the controller. The release store pairs with the acquire load in Update, which makes
    // move visible once done reads true.
    std::thread([job = job_, search = Search()] {
        job->move = search(job->board);
        job->done.store(true, std::memory_order_release);
    }).detach();
}

void HintController::Finish() {
    // Moving out of job_ leaves it null, so Searching() is false again however this ends.
    const std::shared_ptr<Job> job = std::move(job_);
    if (!job->move) {
        message_ = "No swipe clears this lot any more: replay the level";
        Log::Warning("Hint: no sequence of swipes clears the board of this level any more");
        return;
    }
    MovableController* car = searchedCars_[static_cast<std::size_t>(job->move->car)];
    // Coins are taken only once a move exists, so a search that finds none costs nothing.
    if (price_ > 0)
        GameController::SpendCoins(price_, "hint");
    price_ = 0;
    ++hintsUsed_;
    shownCar_ = car;
    shownDirection_ = job->move->direction;
    TutorialController::ShowHint(*car, shownDirection_);
    RefreshPrice();
}

void HintController::Reset() {
    hintsUsed_ = 0;
    pending_ = false;
    price_ = 0;
    // Drops only this side's share: a worker still running writes into a job that nobody reads.
    job_.reset();
    shownCar_ = nullptr;
    message_.clear();
    TutorialController::HideHint();
    RefreshPrice();
}

void HintController::RefreshPrice() {
    if (priceText)
        priceText->text = hintsUsed_ < kFreeHints ? "FREE" : std::to_string(kHintPrice);
}

void HintController::Update() {
    // Comes before Launch and Finish, so a result searched on the previous level is dropped before
    // it can be shown or charged.
    if (LevelController::CurrentLevel != level_) {
        level_ = LevelController::CurrentLevel;
        Reset();
    }
    if (pending_)
        Launch();
    if (job_ && job_->done.load(std::memory_order_acquire))
        Finish();
    // The hint is taken, or another car moved: the pointer has said its piece.
    // (A car on its way out keeps moving; that says nothing.)
    if (shownCar_ && TutorialController::HintShown()) {
        for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
            const MovableController& car = LevelObjectsSpawner::GetCar(i);
            if (car.isMoving && (&car == shownCar_ || !car.IsFinishing())) {
                TutorialController::HideHint();
                shownCar_ = nullptr;
                break;
            }
        }
    }
}

}  // namespace velmora
