/*
 * Puts the current level's cars and obstacles on the board from their pools, bounces them in and
 * out one by one, and can snapshot the cars and rebuild them. Two static lists hold the pieces in
 * play, and spawning, hiding, removing and restoring work on them. CurrentLevel has to be set
 * before a spawn, and SaveCars has to run before RestoreCarsFromSave. The bounce routines wait
 * between pieces, so they must cope with lists and objects that change meanwhile.
 */
#include "level/level_objects_spawner.h"

#include <memory>
#include <utility>

#include "level/car_colours.h"
#include "level/level.h"
#include "level/level_audio.h"
#include "level/level_controller.h"
#include "level/level_pool_handler.h"
#include "level/stored_keys.h"
#include "platform/core/check.h"
#include "platform/core/game_object.h"
#include "platform/core/saturating.h"
#include "platform/core/statics.h"
#include "platform/kit/audio_facility.h"
#include "platform/kit/pool.h"
#include "platform/physics/box_collider.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"
#include "traffic/car_paint.h"
#include "traffic/movable_controller.h"
#include "traffic/obstacle_controller.h"

namespace velmora {

std::vector<MovableController*> LevelObjectsSpawner::movables;
std::vector<ObstacleController*> LevelObjectsSpawner::obstacles;

namespace {

// The snapshot of the cars, keyed by placement record, kept in the order the
// cars were saved so that a restore rebuilds the board in the level's order.
std::vector<std::pair<const MovableObjectData*, MovableController::State>> savedMovables;

void Save(const MovableObjectData* key, const MovableController::State& state) {
    for (auto& [placement, saved] : savedMovables) {
        if (placement == key) {
            saved = state;
            return;
        }
    }
    savedMovables.emplace_back(key, state);
}

// The lists and the snapshot are static and outlive a scene; without this the next scene would
// start with pointers to the last one's pieces.
const bool registered = Statics::OnSceneUnload([] {
    LevelObjectsSpawner::movables.clear();
    LevelObjectsSpawner::obstacles.clear();
    savedMovables.clear();
});

constexpr float kPopHalfDuration = 0.15f;
constexpr float kPopFullDuration = 0.35f;
constexpr float kHeldBackRetry = 0.1f;

// Grows from the scale the piece has, which is 0 after a spawn with `scaled` false: to half size
// in 0.15 s, then to full size in 0.35 s, where BackOut overshoots a little before it settles.
void PopIn(Transform& piece) {
    Transform* t = &piece;
    Tween::Scale(piece, Vec3(0.5f), kPopHalfDuration).OnComplete([t] {
        Tween::Scale(*t, Vec3(1.0f), kPopFullDuration).SetEase(Ease::BackOut);
    });
}

// Shrinks to `half` and then to nothing; `done` runs when the piece is gone.
void ShrinkAway(Transform& piece, float half, std::function<void()> done) {
    Transform* t = &piece;
    Tween::Scale(piece, Vec3(half), kPopFullDuration).SetEase(Ease::BackIn).OnComplete([t, done] {
        Tween::Scale(*t, Vec3(0.0f), kPopHalfDuration).OnComplete(done);
    });
}

// An obstacle coming back after a removal onto a car that drove into its cells
// meanwhile stays away, with nothing to touch, until the car has gone, as a
// moving part waits before it closes. (Its cycle does that for a moving obstacle.)
Routine PopInOnceFree(ObstacleController& obstacle, float pitch) {
    auto* box = obstacle.gameObject().GetComponent<BoxCollider>();
    if (box)
        box->SetEnabled(false);
    // Tested before the first wait, so an obstacle already free pops in at once; otherwise it
    // looks again every 0.1 s.
    while (obstacle.CarsOnItsCells())
        co_await WaitSeconds{kHeldBackRetry};
    if (box)
        box->SetEnabled(true);
    PopIn(obstacle.transform());
    AudioFacility::Instance().PlaySound(LevelAudio::kBounceSpawn, pitch);
}

// Paints the board's cars so that touching cars differ: the pick runs over the
// whole level, so a car keeps its colour however many have driven away.
void PaintCars(const std::vector<MovableController*>& cars) {
    const Level* level = LevelController::CurrentLevel;
    if (!level || cars.empty())
        return;
    CarPaint* first = cars.front()->gameObject().GetComponent<CarPaint>();
    if (!first)
        return;
    // The result is indexed by placement, not by position in `cars`: once the cars of placements 0
    // and 1 have gone, the car of placement 2 comes first in the list and still takes colours[2].
    const std::vector<int> colours = PickCarColours(*level, first->paletteSize());
    for (MovableController* car : cars) {
        CarPaint* paint = car->gameObject().GetComponent<CarPaint>();
        if (!paint || !car->HasData())
            continue;
        const MovableObjectData* placement = &car->Data();
        for (size_t i = 0; i < level->movableObjects.size(); ++i)
            if (&level->movableObjects[i] == placement)
                paint->Paint(colours[i]);
    }
}

}  // namespace

MovableController& LevelObjectsSpawner::GetCar(int index) {
    VELMORA_CHECK(index >= 0 && index < MovablesCount(), "GetCar: index off the board");
    return *movables[static_cast<size_t>(index)];
}

// The more pieces, the shorter the pause after each, which keeps a full board quick: 4 pieces take
// 4 x 0.05 = 0.2 s, 20 take 0.32 s.
float LevelObjectsSpawner::BounceStep(int count) {
    if (count <= 4)
        return 0.05f;
    if (count <= 9)
        return 0.03f;
    return 0.016f;
}

float LevelObjectsSpawner::HideObstaclesStep(int count) {
    if (count <= 4)
        return 0.04f;
    if (count <= 9)
        return 0.02f;
    return 0.016f;
}

// Rises evenly from 0.75 and stays below 1.25, as the index stops at count - 1: 4 pieces get 0.75,
// 0.875, 1.0 and 1.125. `count` must not be 0, so this is called only inside loops over the
// pieces.
float LevelObjectsSpawner::BouncePitch(int index, int count) {
    return 0.75f + 0.5f * static_cast<float>(index) / static_cast<float>(count);
}

void LevelObjectsSpawner::SpawnObstacles(bool scaled) {
    PreferenceStore& prefs = PreferenceStore::Current();
    // Each spawn of obstacles lowers the stored number by one. With 2 stored, the first spawn
    // leaves 1 and the second leaves 0, which also resets kHurdlesCount. It goes on falling below
    // 0, and the saturating subtraction stops it at the lowest int.
    prefs.SetInt(StoredKeys::kExtraRemoveHurdles,
                 SaturatingSub(prefs.GetInt(StoredKeys::kExtraRemoveHurdles), 1));
    if (prefs.GetInt(StoredKeys::kExtraRemoveHurdles) <= 0)
        prefs.SetInt(StoredKeys::kHurdlesCount, 0);

    obstacles.clear();
    const Level& level = *LevelController::CurrentLevel;
    for (const ObstacleData& placement : level.obstacles) {
        GameObject* object = LevelPoolHandler::GetObstaclePool(*placement.Obstacle()).Spawn();
        // A pooled object can come back at another scale, so it is at full size while Init runs;
        // only afterwards is it set to 0 when a pop-in is to follow.
        object->transform().SetLocalScale(Vec3(1.0f));
        ObstacleController* obstacle = object->GetComponent<ObstacleController>();
        obstacle->Init(placement);
        object->transform().SetLocalScale(Vec3(scaled ? 1.0f : 0.0f));
        obstacles.push_back(obstacle);
    }
}

void LevelObjectsSpawner::SpawnCars(bool scaled) {
    movables.clear();
    const Level& level = *LevelController::CurrentLevel;
    for (const MovableObjectData& placement : level.movableObjects) {
        GameObject* object = LevelPoolHandler::GetMovablePool(*placement.MovableObject()).Spawn();
        MovableController* car = object->GetComponent<MovableController>();
        car->Init(placement);
        object->transform().SetLocalScale(Vec3(scaled ? 1.0f : 0.0f));
        movables.push_back(car);
    }
    PaintCars(movables);
}

Routine LevelObjectsSpawner::SpawnBounceCars() {
    SpawnCars(false);
    const int n = MovablesCount();
    const float step = BounceStep(n);
    // By index: another routine (a replay's bounce-out) may change the list meanwhile.
    for (int i = 0; i < n; ++i) {
        if (i < MovablesCount()) {
            PopIn(movables[static_cast<size_t>(i)]->transform());
            AudioFacility::Instance().PlaySound(LevelAudio::kBounceSpawn, BouncePitch(i, n));
        }
        co_await WaitSeconds{step};
    }
}

Routine LevelObjectsSpawner::SpawnBounceObstacles() {
    SpawnObstacles(false);
    const int n = static_cast<int>(obstacles.size());
    const float step = BounceStep(n);
    const int count = LevelController::CurrentLevel->ObstaclesCount();
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(obstacles.size()) && obstacles[static_cast<size_t>(i)]) {
            ObstacleController& obstacle = *obstacles[static_cast<size_t>(i)];
            if (!obstacle.isMoving && obstacle.CarsOnItsCells()) {
                // Runs as the obstacle's own routine, so waiting for a car does not hold up the
                // obstacles after it; the pitch is fixed now from its place in the row.
                obstacle.StartRoutine(PopInOnceFree(obstacle, BouncePitch(i, n)));
            } else {
                PopIn(obstacle.transform());
                AudioFacility::Instance().PlaySound(LevelAudio::kBounceSpawn, BouncePitch(i, n));
            }
        }
        co_await WaitSeconds{step};
    }
}

Routine LevelObjectsSpawner::HideBounceCars() {
    const int n = MovablesCount();
    const float step = BounceStep(n);
    // A copy, because RemoveCar can shorten `movables` during the waits, which would shift the
    // indexes and skip cars.
    const std::vector<MovableController*> cars = movables;
    // A skin chosen meanwhile takes the cars away with their pools.
    std::vector<std::weak_ptr<void>> alive;
    for (MovableController* car : cars)
        alive.push_back(car->gameObject().aliveToken());
    for (int i = 0; i < n; ++i) {
        MovableController* car = cars[static_cast<size_t>(i)];
        // An expired token means the object no longer exists and its pointer must not be used; the
        // pause is kept so that the rhythm of the rest does not change.
        if (alive[static_cast<size_t>(i)].expired()) {
            co_await WaitSeconds{step};
            continue;
        }
        ShrinkAway(car->transform(), 0.5f, [car] {
            // Deactivated first, so that the return to full scale, made for the next use, is not
            // seen.
            car->gameObject().SetActive(false);
            car->transform().SetLocalScale(Vec3(1.0f));
            car->Disable();
        });
        AudioFacility::Instance().PlaySound(LevelAudio::kBounceHide, BouncePitch(i, n));
        co_await WaitSeconds{step};
    }
    // Lets the last shrink end before the list is emptied: that takes 0.35 + 0.15 = 0.5 s, and one
    // step per car still listed comes on top, so 4 cars give 0.2 + 0.5 = 0.7 s.
    co_await WaitSeconds{step * static_cast<float>(MovablesCount()) + 0.5f};
    movables.clear();
}

Routine LevelObjectsSpawner::HideBounceObstacles() {
    const int n = static_cast<int>(obstacles.size());
    const float step = HideObstaclesStep(n);
    const std::vector<ObstacleController*> pieces = obstacles;
    // A skin chosen meanwhile takes the obstacles away with their pools.
    std::vector<std::weak_ptr<void>> alive;
    // A null entry gets an empty token, which counts as expired, so the loop below passes over it
    // without touching the pointer.
    for (ObstacleController* obstacle : pieces)
        alive.push_back(obstacle ? obstacle->gameObject().aliveToken() : std::weak_ptr<void>());
    for (int i = 0; i < n; ++i) {
        ObstacleController* obstacle = pieces[static_cast<size_t>(i)];
        if (alive[static_cast<size_t>(i)].expired()) {
            co_await WaitSeconds{step};
            continue;
        }
        ShrinkAway(obstacle->transform(), 0.2f, [obstacle] {
            obstacle->gameObject().SetActive(false);
            obstacle->transform().SetLocalScale(Vec3(1.0f));
            obstacle->Disable();
        });
        AudioFacility::Instance().PlaySound(LevelAudio::kBounceHide, BouncePitch(i, n));
        co_await WaitSeconds{step};
    }
    co_await WaitSeconds{step * static_cast<float>(n) + 0.3f};
    obstacles.clear();
    LevelPoolHandler::ReturnObstaclesToPool();
}

void LevelObjectsSpawner::SetInteractables(const MovableController& car) {
    for (MovableController* movable : movables)
        movable->SetInteractable(movable == &car);
}

void LevelObjectsSpawner::ResetInteractables() {
    for (MovableController* movable : movables)
        movable->SetInteractable(true);
}

void LevelObjectsSpawner::RemoveCar(MovableController& car) {
    // Later cars move down one place, so an index for GetCar may name another car afterwards. A
    // car not in the list is still disabled.
    std::erase(movables, &car);
    car.Disable();
}

void LevelObjectsSpawner::DisableMovables() {
    for (MovableController* movable : movables)
        movable->Disable();
}

void LevelObjectsSpawner::SaveCars() {
    savedMovables.clear();
    for (MovableController* car : movables) {
        Save(&car->Data(), car->CreateState());
        car->Disable();
    }
    movables.clear();
}

// Adds to the list without clearing it, relying on SaveCars having left it empty. The snapshot
// stays until the next save or scene unload.
void LevelObjectsSpawner::RestoreCarsFromSave() {
    for (auto& [placement, state] : savedMovables) {
        GameObject* object = LevelPoolHandler::GetMovablePool(*placement->MovableObject()).Spawn();
        MovableController* car = object->GetComponent<MovableController>();
        car->Init(state, *placement);
        movables.push_back(car);
    }
    PaintCars(movables);
}

}  // namespace velmora
