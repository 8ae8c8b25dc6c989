#pragma once
// One object pool per car kind and one per obstacle kind, filled from the
// templates of the selected skins. A skin change deletes and rebuilds the pools
// of that side, so the pools always build pieces of the selected skins.

#include <map>

namespace velmora {

class Pool;
struct MovableObject;
struct Obstacle;

class LevelPoolHandler {
  public:
    static constexpr int kInitialSize = 5;

    static std::map<const Obstacle*, Pool*> obstaclePools;
    static std::map<const MovableObject*, Pool*> movablePools;

    static void InitPools();
    static void InitObstaclePools();
    static void InitMovablePools();
    // The kind must have a pool.
    static Pool& GetObstaclePool(const Obstacle& kind);
    static Pool& GetMovablePool(const MovableObject& kind);
    static void ReturnObstaclesToPool();
    static void ReturnMovablesToPool();
    // Obstacles first.
    static void ReturnEverythingToPool();
    static void DeleteObstaclePools();
    static void DeleteMovablesPools();
    static void ResetObstaclesSkinPools(bool withSpawn);
};

}  // namespace velmora
