#pragma once
// Takes cars and obstacles from their pools, hands each its placement record,
// keeps the lists of what is on the board, and plays the bounce animations with
// which the pieces pop in and shrink away one after another.

#include <map>
#include <vector>

#include "platform/core/routine.h"

namespace velmora {

class MovableController;
class ObstacleController;
struct MovableObjectData;

class LevelObjectsSpawner {
  public:
    // Cars on the board, in the level's order; a car leaves when it has finished.
    static std::vector<MovableController*> movables;
    // Obstacles on the board, in the level's order.
    static std::vector<ObstacleController*> obstacles;
    // The snapshot of SaveCars, keyed by placement record, lives in the source
    // file: its value type is MovableController::State.

    static int MovablesCount() { return static_cast<int>(movables.size()); }
    static bool IsMovablesEmpty() { return movables.empty(); }
    // The index must lie within the list.
    static MovableController& GetCar(int index);

    static void SpawnObstacles(bool scaled);
    static void SpawnCars(bool scaled);
    // Routines: start them on a behaviour.
    static Routine SpawnBounceCars();
    static Routine SpawnBounceObstacles();
    static Routine HideBounceCars();
    static Routine HideBounceObstacles();

    static void SetInteractables(const MovableController& car);
    static void ResetInteractables();
    static void RemoveCar(MovableController& car);
    static void DisableMovables();
    static void SaveCars();
    static void RestoreCarsFromSave();

    // Seconds between two pieces of a bounce, for `count` pieces on the board.
    static float BounceStep(int count);
    static float HideObstaclesStep(int count);
    // Pitch of the bounce sound of piece `index` of `count`.
    static float BouncePitch(int index, int count);
};

}  // namespace velmora
