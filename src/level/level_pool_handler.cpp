#include "level/level_pool_handler.h"

#include <memory>
#include <string>
#include <vector>

#include "level/game_controller.h"
#include "level/level_database.h"
#include "level/level_objects_spawner.h"
#include "platform/core/check.h"
#include "platform/core/statics.h"
#include "platform/kit/pool_manager.h"

namespace velmora {

std::map<const Obstacle*, Pool*> LevelPoolHandler::obstaclePools;
std::map<const MovableObject*, Pool*> LevelPoolHandler::movablePools;

namespace {

const bool registered = Statics::OnSceneUnload([] {
    LevelPoolHandler::obstaclePools.clear();
    LevelPoolHandler::movablePools.clear();
});

PoolSettings SettingsFor(std::string name, const Template* objectTemplate) {
    PoolSettings settings;
    settings.name = std::move(name);
    // A skin without a template for the kind leaves its pool empty-handed.
    if (objectTemplate)
        settings.objectTemplate = *objectTemplate;
    settings.initialSize = LevelPoolHandler::kInitialSize;
    settings.parent = nullptr;
    settings.autoGrow = true;
    return settings;
}

// Car kinds of the same footprint get the same name, so they share the pool
// (and the template) of the first of them; the pool manager logs the clash.
std::string MovablePoolName(const MovableObject& kind) {
    return "Movable_" + std::to_string(kind.Size().x) + "x" + std::to_string(kind.Size().y);
}

// The pools of a map in the database's order of kinds, so that returns and
// deletes run the same way on every run (the maps are keyed by address).
template <class Kind>
std::vector<Pool*> InKindOrder(const std::map<const Kind*, Pool*>& pools,
                               const std::vector<std::unique_ptr<Kind>>& kinds) {
    std::vector<Pool*> ordered;
    for (const auto& kind : kinds)
        if (auto it = pools.find(kind.get()); it != pools.end())
            ordered.push_back(it->second);
    return ordered;
}

}  // namespace

void LevelPoolHandler::InitPools() {
    obstaclePools.clear();
    movablePools.clear();
    InitObstaclePools();
    InitMovablePools();
}

void LevelPoolHandler::InitObstaclePools() {
    const LevelDatabase& database = GameController::LevelDatabase();
    for (int i = 0; i < database.ObstaclesCount(); ++i) {
        const Obstacle* kind = database.GetObstacle(i);
        Pool& pool = PoolManager::Instance().CreatePool(
            SettingsFor("Obstacle_" + std::to_string(i), kind->Template()));
        obstaclePools[kind] = &pool;
    }
}

void LevelPoolHandler::InitMovablePools() {
    const LevelDatabase& database = GameController::LevelDatabase();
    for (int i = 0; i < database.MovableObjectsCount(); ++i) {
        const MovableObject* kind = database.GetMovableObject(i);
        Pool& pool =
            PoolManager::Instance().CreatePool(SettingsFor(MovablePoolName(*kind), kind->Template()));
        movablePools[kind] = &pool;
    }
}

Pool& LevelPoolHandler::GetObstaclePool(const Obstacle& kind) {
    auto it = obstaclePools.find(&kind);
    VELMORA_CHECK(it != obstaclePools.end(), "obstacle kind " + kind.id + " has no pool");
    return *it->second;
}

Pool& LevelPoolHandler::GetMovablePool(const MovableObject& kind) {
    auto it = movablePools.find(&kind);
    VELMORA_CHECK(it != movablePools.end(), "car kind " + kind.id + " has no pool");
    return *it->second;
}

void LevelPoolHandler::ReturnObstaclesToPool() {
    for (Pool* pool : InKindOrder(obstaclePools, GameController::LevelDatabase().obstacles))
        pool->ReturnAll();
}

void LevelPoolHandler::ReturnMovablesToPool() {
    for (Pool* pool : InKindOrder(movablePools, GameController::LevelDatabase().movableObjects))
        pool->ReturnAll();
}

void LevelPoolHandler::ReturnEverythingToPool() {
    ReturnObstaclesToPool();
    ReturnMovablesToPool();
}

void LevelPoolHandler::DeleteObstaclePools() {
    for (Pool* pool : InKindOrder(obstaclePools, GameController::LevelDatabase().obstacles)) {
        std::string name = pool->name();  // the pool owns the string DestroyPool would read
        PoolManager::Instance().DestroyPool(name);
    }
    obstaclePools.clear();
}

void LevelPoolHandler::DeleteMovablesPools() {
    // Kinds that share a pool name share the pool; destroying a name twice is harmless.
    for (const auto& kind : GameController::LevelDatabase().movableObjects)
        if (movablePools.count(kind.get()))
            PoolManager::Instance().DestroyPool(MovablePoolName(*kind));
    movablePools.clear();
}

void LevelPoolHandler::ResetObstaclesSkinPools(bool withSpawn) {
    ReturnObstaclesToPool();
    DeleteObstaclePools();
    InitObstaclePools();
    if (withSpawn)
        LevelObjectsSpawner::SpawnObstacles(true);
}

}  // namespace velmora
