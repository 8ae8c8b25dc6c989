/*
 * Keeps the ring road's way points in line with the current level's grid and gives other code
 * quick access to them. Awake registers the object in a file-wide pointer that InScene reads;
 * Update calls Layout only when the level's size differs from the one last laid out, which starts
 * at (-1, -1).
 */
#include "traffic/path_transforms.h"

#include "level/level.h"
#include "level/level_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/statics.h"
#include "platform/core/transform.h"
#include "traffic/road_layout.h"

namespace velmora {

namespace {
PathTransforms* current = nullptr;
const bool kStaticsRegistered = Statics::OnSceneUnload([] { current = nullptr; });
}  // namespace

PathTransforms* PathTransforms::InScene() {
    return current && current->gameObject().activeInHierarchy() && !current->gameObject().destroyPending()
               ? current
               : nullptr;
}

void PathTransforms::Awake() {
    current = this;
}

void PathTransforms::OnDestroy() {
    // Another instance may have registered since, and its pointer must survive this one's
    // destruction.
    if (current == this)
        current = nullptr;
}

void PathTransforms::Layout(Vec2i grid) {
    const RoadLayout::WayPoints w = RoadLayout::WayPointsFor(grid);
    auto put = [](Transform* point, const Vec3& at) {
        if (point)
            point->SetPosition(at);
    };
    put(EndPointBottom1, w.EndPointBottom1);
    put(EndPointRight1, w.EndPointRight1);
    put(EndPointRight2, w.EndPointRight2);
    put(EndPointTop1, w.EndPointTop1);
    put(EndPointTop2, w.EndPointTop2);
    put(EndPointTop3, w.EndPointTop3);
    laidOutFor_ = grid;
}

void PathTransforms::Update() {
    const Level* level = LevelController::CurrentLevel;
    // A new level with the same grid size moves nothing, as the points depend on the size alone.
    if (level && level->size != laidOutFor_)
        Layout(level->size);
}

}  // namespace velmora
