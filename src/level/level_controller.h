#pragma once
// Runs the life of one level on the board: builds it (plain, behind the start
// panel, or as a transition from the last one), starts the pieces when play
// begins, takes each car off the board when it has driven away, declares and
// carries out the win, replays the pop-in, and answers exiting cars about road
// end points and other exiting cars nearby. Everything is static; the scene
// object only runs the routines.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace velmora {

class EnvironmentController;
class MovableController;
class Transform;
struct Level;

class LevelController : public Behaviour {
  public:
    static LevelController* instance;
    static EnvironmentController* Environment;
    static const Level* CurrentLevel;
    static bool isReplaying;
    static RoutineHandle replayRoutine;

    // Creates the environment of the selected environment skin, then every pool.
    static void Init();
    static void InitLevelWithLogo(const Level& level);
    static void InitLevel(const Level& level);
    static void InitLevelWithTransition(const Level& level);
    static void LoadObstaclesAndCars();
    static void DestroyLevel();
    // A car at the end of its exit route; the last one wins the level.
    static void MovableFinished(MovableController& car);
    static void FinishLevel();
    static void ReplayLevel();
    static void HideAllObstacles();
    static void AgainShowAllObstacles();
    // World position of the end point of the road trigger `road`.
    static Vec3 GetFinishPosition(const Transform& road);
    // Whether another exiting car, not itself waiting, is close ahead of `current`.
    static bool IsOtherFinishingMovableClose(const MovableController& current);
    static void ResetEnvironment();

    // The coins a win pays for a level with `carPlacements` cars.
    static int WinCoinsAmount(int carPlacements, int currentLevelId);

  protected:
    void Start() override;
};

// Shows the win particle effect once the win stage has begun.
class CheckFinishLevel : public Behaviour {
  public:
    GameObject* _Winparticle = nullptr;
    bool isFinished = false;

    void Hide();

  protected:
    void Start() override;

  private:
    void StartPolling();
    void Poll();
};

}  // namespace velmora
