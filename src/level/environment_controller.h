#pragma once
// The scenery of the selected environment skin: parking lot, borders, roads,
// parking strips, road end points, start panel and win panel. It stretches
// itself to the grid of the level, fades its parking pattern in and out, gives
// exiting cars the end point of each road, and runs its own win panel.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

namespace velmora {

class Collider;
class Transform;
class EnvironmentWinPanel;
class EnvironmentStartPanel;
struct Level;

class EnvironmentController : public Behaviour {
  public:
    // Authored on the environment template.
    Transform* topEnvironment = nullptr;
    Transform* rightEnvironment = nullptr;
    Transform* bottomEnvironment = nullptr;
    Transform* leftEnvironment = nullptr;
    Transform* leftBorder = nullptr;
    Transform* topBorder = nullptr;
    Transform* rightBorder = nullptr;
    Transform* bottomBorder = nullptr;
    // Also the road triggers that exiting cars report.
    Transform* topRoad = nullptr;
    Transform* rightRoad = nullptr;
    Transform* bottomRoad = nullptr;
    Transform* leftOutRoadEndPoint = nullptr;
    Transform* bottomRoadEndPoint = nullptr;
    Transform* rightRoadEndPoint = nullptr;
    Transform* topRoadEndPoint = nullptr;
    Transform* bottomParking = nullptr;
    Transform* middleParking = nullptr;
    Transform* topParking = nullptr;
    Transform* topFreeParking = nullptr;
    Transform* bottomFreeParking = nullptr;
    // Carries "_Tiling" (vector) and "_BlendCoef" (float); each environment
    // object has its own, shared by its parking strips.
    MaterialPtr parkingPatternMaterial;
    float blendDuration = 0.5f;
    Collider* coinsGatherTrigger = nullptr;

    // Found on the same object when the environment starts.
    velmora::EnvironmentWinPanel& EnvironmentWinPanel() const { return *winPanel_; }
    velmora::EnvironmentStartPanel& EnvironmentStartPanel() const { return *startPanel_; }

    int winAmountOfCoins = 0;
    bool additionalCoinsAnimation = false;
    int collectedAmount = 0;

    void Init(const Level& level, bool withLogo);
    // Copies the layout of `reference` (an environment skin change).
    void Init(const EnvironmentController& reference);
    void NewLevelTransition(const Level& level);
    void FirstTap();
    void BlendToClear();
    void ShowStartPanel();
    Vec3 GetFinishPosition(const Transform& road) const;
    void ShowWinPanel(const Level& level, int amountOfCoins);
    void CollectCoin();
    // Pays the win amount (a press in the win stage that hits no button).
    void CollectCoins();
    void GetX3Click();

    // Depth of the middle parking strip for `rows` rows; the transition uses `pad` 0.05.
    static float MiddleParkingDepth(int rows, float pad);

  protected:
    void Awake() override;

  private:
    void InitFieldFromRefference(const EnvironmentController& reference);
    void InitRoadsFromRefference(const EnvironmentController& reference);
    void InitUIFromRefference(const EnvironmentController& reference);
    void StartBlend(float from, float to);
    Routine Blend(float from, float to);
    void SetBlend(float value);
    void SetTiling(int columns);
    velmora::EnvironmentWinPanel* winPanel_ = nullptr;
    velmora::EnvironmentStartPanel* startPanel_ = nullptr;
    RoutineHandle blendRoutine_;
};

}  // namespace velmora
