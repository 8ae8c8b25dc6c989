/*
 * Carries the current level from set-up through the last car's exit to the win panel, keeping one
 * shared environment, level pointer and replay state in statics. Start and Init must both have run
 * before a level is set up, because the later steps use the instance and the environment
 * unchecked. The Init methods choose the level; cars and obstacles then appear at once, bounce in
 * after a transition, or wait for LoadObstaclesAndCars. Each finished car comes through
 * MovableFinished, and the one that empties the list sets off the win. A separate poller watches
 * the win stage and shows the win particles.
 */
#include "level/level_controller.h"

#include <glm/geometric.hpp>

#include "ads/adaptive_banner_ad_manager.h"
#include "ads/banner_ad_manager.h"
#include "level/environment_controller.h"
#include "level/environment_win_panel.h"
#include "level/game_controller.h"
#include "level/level.h"
#include "level/level_objects_spawner.h"
#include "level/level_pool_handler.h"
#include "level/skin_products.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "platform/core/statics.h"
#include "platform/physics/box_collider.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"
#include "presentation/camera_controller.h"
#include "presentation/countdown_timer.h"
#include "presentation/tutorial_controller.h"
#include "presentation/ui_controller.h"
#include "traffic/movable_controller.h"

namespace velmora {

LevelController* LevelController::instance = nullptr;
EnvironmentController* LevelController::Environment = nullptr;
// Borrowed from whoever starts the level: the Level must stay alive until another replaces it here
// or the scene unloads, since delayed calls read it later.
const Level* LevelController::CurrentLevel = nullptr;
bool LevelController::isReplaying = false;
RoutineHandle LevelController::replayRoutine;

namespace {

// Statics outlive the scene's objects, so they are cleared on unload and no pointer into a dead
// scene remains. The constant exists only so that the hook is registered during static
// initialization.
const bool registered = Statics::OnSceneUnload([] {
    LevelController::instance = nullptr;
    LevelController::Environment = nullptr;
    LevelController::CurrentLevel = nullptr;
    LevelController::isReplaying = false;
    LevelController::replayRoutine = {};
});

constexpr int kWinsPerBannerRefresh = 5;

// The spawn waits until the hiding routine has ended, so the two never run together. The flag
// stays on for the whole sequence, which is how ReplayLevel knows one is under way.
Routine Replay() {
    LevelController::isReplaying = true;
    co_await LevelObjectsSpawner::HideBounceCars();
    co_await LevelObjectsSpawner::SpawnBounceCars();
    LevelController::isReplaying = false;
}

}  // namespace

void LevelController::Start() {
    instance = this;
}

void LevelController::Init() {
    const Template& skin = *GameController::EnvironmentSkinProduct()->SkinTemplate();
    GameObject* environment = Runtime::Current().Instantiate(skin);
    Environment = environment->GetComponent<EnvironmentController>();
    LevelPoolHandler::InitPools();
}

// Places no cars or obstacles: the board stays empty until LoadObstaclesAndCars brings them in for
// the level remembered here.
void LevelController::InitLevelWithLogo(const Level& level) {
    CurrentLevel = &level;
    Environment->Init(level, true);
    LevelPoolHandler::ReturnEverythingToPool();
}

void LevelController::InitLevel(const Level& level) {
    CurrentLevel = &level;
    Environment->Init(level, false);
    LevelPoolHandler::ReturnEverythingToPool();
    LevelObjectsSpawner::SpawnObstacles(true);
    LevelObjectsSpawner::SpawnCars(true);
    TutorialController::Init(*CurrentLevel);
}

void LevelController::InitLevelWithTransition(const Level& level) {
    // Touches stay off until the delayed call below, which starts the obstacles 0.2 s after the
    // cars and then lets the player in.
    UITouchHandler::Enabled = false;
    CurrentLevel = &level;
    Environment->EnvironmentWinPanel().HideWinCanvas();
    Environment->NewLevelTransition(level);
    instance->StartRoutine(LevelObjectsSpawner::SpawnBounceCars());
    UIController::SetSkipButtonVisibility(true);
    CameraController::ChangeAngleToGamePosition(*CurrentLevel);
    Tween::DelayedCall(*instance, 0.2f, [] {
        instance->StartRoutine(LevelObjectsSpawner::SpawnBounceObstacles());
        UITouchHandler::Enabled = true;
        TutorialController::Init(*CurrentLevel);
    });
}

void LevelController::LoadObstaclesAndCars() {
    Environment->FirstTap();
    instance->StartRoutine(LevelObjectsSpawner::SpawnBounceCars());
    instance->StartRoutine(LevelObjectsSpawner::SpawnBounceObstacles());
    // Touch and tutorial wait one second from the start of both spawn routines; the call reads
    // CurrentLevel when it fires, not when it is scheduled.
    Tween::DelayedCall(*instance, 1.0f, [] {
        UITouchHandler::Enabled = true;
        TutorialController::Init(*CurrentLevel);
    });
}

void LevelController::DestroyLevel() {
    LevelPoolHandler::ReturnEverythingToPool();
    LevelObjectsSpawner::DisableMovables();
}

void LevelController::MovableFinished(MovableController& car) {
    if (auto* collider = car.gameObject().GetComponent<BoxCollider>())
        collider->SetEnabled(true);
    if (car.transform().childCount() > 0)
        car.transform().GetChild(0)->gameObject().SetActive(false);
    // The car must leave the list before the emptiness test, or the last one would still be
    // counted and the win would not start.
    LevelObjectsSpawner::RemoveCar(car);
    if (!LevelObjectsSpawner::IsMovablesEmpty())
        return;

    PreferenceStore& prefs = PreferenceStore::Current();
    prefs.SetInt(StoredKeys::kLevelCount, SaturatingAdd(prefs.GetInt(StoredKeys::kLevelCount), 1));
    // The stored count runs 1, 2, 3, 4, and the fifth win sets it back to 0 and renews the
    // banners. Either manager may be absent; both old banners go before a new one is requested.
    if (prefs.GetInt(StoredKeys::kLevelCount) == kWinsPerBannerRefresh) {
        prefs.SetInt(StoredKeys::kLevelCount, 0);
        auto* adaptive = AdaptiveBanner_AdManager::Instance;
        auto* standard = Banner_AdManager::Instance;
        if (adaptive)
            adaptive->DestroyAdaptiveBannerAd();
        if (standard)
            standard->DestroyBannerAd();
        if (adaptive)
            adaptive->RequestAdaptiveBannerAd();
        if (standard)
            standard->RequestBannerAd();
    }
    if (CountdownTimer* countdown = CountdownTimer::InScene())
        countdown->ResetCompletly();
    GameController::FinishLevel();
    FinishLevel();
}

// Two coins per car, with small and large levels pulled to fixed values. Six cars at level 7 give
// 12, raised to 14 + 1 = 15; ten cars give 20 unchanged; thirteen at level 8 give 26, lowered to
// 24 + 0 = 24.
int LevelController::WinCoinsAmount(int carPlacements, int currentLevelId) {
    int coins = 2 * carPlacements;
    // The remainder takes the sign of the level id, as the integer remainder does.
    if (coins < 15)
        coins = 14 + currentLevelId % 2;
    else if (coins >= 26)
        coins = 24 + currentLevelId % 2;
    return coins;
}

void LevelController::FinishLevel() {
    UITouchHandler::Enabled = false;
    instance->StartRoutine(LevelObjectsSpawner::HideBounceObstacles());
    Environment->BlendToClear();
    // Counts the level's placements, not the spawned cars, whose list is already empty at a win.
    const int coins = WinCoinsAmount(static_cast<int>(CurrentLevel->movableObjects.size()),
                                     GameController::CurrentLevelId());
    Environment->ShowWinPanel(*CurrentLevel, coins);
    UIController::SetReplayButtonVisibility(false);
    UIController::SetSkipButtonVisibility(false);
    CameraController::ChangeAngleToMenuPosition(*CurrentLevel);
}

void LevelController::ReplayLevel() {
    // A stopped routine never reaches its own last line, so the flag is cleared here before a new
    // replay starts.
    if (replayRoutine && isReplaying) {
        instance->StopRoutine(replayRoutine);
        isReplaying = false;
    }
    replayRoutine = instance->StartRoutine(Replay());
}

void LevelController::HideAllObstacles() {
    instance->StartRoutine(LevelObjectsSpawner::HideBounceObstacles());
}

void LevelController::AgainShowAllObstacles() {
    instance->StartRoutine(LevelObjectsSpawner::SpawnBounceObstacles());
}

Vec3 LevelController::GetFinishPosition(const Transform& road) {
    return Environment->GetFinishPosition(road);
}

// Both distances to the finish are measured to the current car's finish. Cars that are themselves
// waiting are passed over, so they hold nobody back.
bool LevelController::IsOtherFinishingMovableClose(const MovableController& current) {
    for (MovableController* other : LevelObjectsSpawner::movables) {
        if (other == &current || !other->IsFinishing() || other->IsWaitingForOtherCarToPass())
            continue;
        // A car restored from a snapshot has no road, but kept the finish it heads for.
        const Vec3 finish = current.Road() ? Environment->GetFinishPosition(*current.Road())
                                           : current.finishSnap.finishPosition;
        const int otherLength = other->Size().y;
        const int currentLength = current.Size().y;
        // Ignores a car that is ahead by more than its own length. With the current car 20 from
        // the finish and another of length 2, one at 17 is skipped (20 > 19) and one at 18 is
        // still considered.
        if (glm::distance(current.Position(), finish) >
            glm::distance(other->Position(), finish) + static_cast<float>(otherLength))
            continue;
        // The halved sum is an integer division: lengths 2 and 3 give 2 + 10, so the gap must be
        // under 12.
        if (glm::distance(other->Position(), current.Position()) <
            static_cast<float>((otherLength + currentLength) / 2 + 10))
            return true;
    }
    return false;
}

void LevelController::ResetEnvironment() {
    const Template& skin = *GameController::EnvironmentSkinProduct()->SkinTemplate();
    EnvironmentController* fresh =
        Runtime::Current().Instantiate(skin)->GetComponent<EnvironmentController>();
    // In the start and win stages the new environment is set up from the old one, so the old one
    // must not be destroyed until this is done. During play it is built from the current level
    // instead.
    if (GameController::WinStage || GameController::StartStage)
        fresh->Init(*Environment);
    else
        fresh->Init(*CurrentLevel, false);
    Destroy(&Environment->gameObject());
    Environment = fresh;
}

// ---------------------------------------------------------------------------

void CheckFinishLevel::Start() {
    if (_Winparticle)
        _Winparticle->SetActive(false);
    isFinished = false;
    StartPolling();
}

// Arms the poller for another win. If the win stage is still on at the next poll, the particles
// come straight back.
void CheckFinishLevel::Hide() {
    if (_Winparticle)
        _Winparticle->SetActive(false);
    isFinished = false;
    StartPolling();
}

void CheckFinishLevel::StartPolling() {
    // Cancelling first keeps a single repeating call when Hide follows Start.
    CancelInvoke("CheckFinish");
    InvokeRepeating("CheckFinish", 0.1f, 0.1f, [this] { Poll(); });
}

void CheckFinishLevel::Poll() {
    if (GameController::WinStage && !isFinished) {
        isFinished = true;
        if (_Winparticle)
            _Winparticle->SetActive(true);
        // Polling ends with the win, until Start or Hide begins it again.
        CancelInvoke("CheckFinish");
    }
}

}  // namespace velmora
