/*
 * Turns the spawner's live cars and obstacles into a flat list of named ground boxes and looks for
 * states the board must not be in. BoardFaults first calls Pieces, which builds the list and
 * reports doubled cars and broken numbers on the way. The overlap and stuck checks then work on
 * the copied boxes alone. Overlaps are judged between pieces at rest, and the stuck check runs
 * only when every listed piece is at rest, since a moving piece may pass through places it could
 * not stand in.
 */
#include "board_checks.h"

#include <cmath>
#include <cstdio>

#include "level/level_controller.h"
#include "level/level_objects_spawner.h"
#include "platform/core/bounds.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "traffic/movable_controller.h"
#include "traffic/obstacle_controller.h"

namespace velmora::drills {

namespace {

// Pieces that touch along a side are fine; a real overlap is most of a cell.
constexpr float kSlack = 0.1f;

// A snapshot of one car or obstacle. `standing` means fully at rest; `axis` stays zero for
// obstacles.
struct Piece {
    std::string name;
    Bounds box;
    bool standing = false;
    bool car = false;
    Vec3 axis{0, 0, 0};  // a car's axis of travel
};

// "(x, z) +- (ex, ez)": a footprint on the ground.
std::string Text(const Bounds& b) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f) +- (%.2f, %.2f)", b.center.x, b.center.z, b.extents.x,
                  b.extents.z);
    return text;
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Ground footprints overlap by more than the slack.
bool Overlap(const Bounds& a, const Bounds& b) {
    // Height is ignored. With a slack of 0.1, a box from 0 to 1 does not overlap one starting at
    // 1, as 1.1 < 1 fails, but does overlap one starting at 0.8, as 0.9 < 1 holds. Both axes must
    // agree.
    const Vec3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
    return amin.x + kSlack < bmax.x && bmin.x + kSlack < amax.x && amin.z + kSlack < bmax.z &&
           bmin.z + kSlack < amax.z;
}

// Empty without an active collider; such a piece is left out of the list and blocks nothing.
std::optional<Bounds> Box(GameObject& object) {
    auto* box = object.GetComponent<BoxCollider>();
    if (!box || !box->isActiveAndEnabled())
        return std::nullopt;
    return box->bounds();
}

// Compares addresses, not values: a car kept from another level does not count, even if its data
// reads the same.
bool OfCurrentLevel(const MovableController& car) {
    const Level* level = LevelController::CurrentLevel;
    if (!level || !car.HasData())
        return false;
    for (const MovableObjectData& data : level->movableObjects)
        if (&data == &car.Data())
            return true;
    return false;
}

std::vector<Piece> Pieces(std::vector<std::string>& faults) {
    std::vector<Piece> pieces;
    const auto& movables = LevelObjectsSpawner::movables;
    // Looks at inactive cars too, and reports each pair of slots: a car listed three times gives
    // three faults.
    for (size_t i = 0; i < movables.size(); ++i)
        for (size_t j = i + 1; j < movables.size(); ++j)
            if (movables[i] == movables[j])
                faults.push_back("car " + movables[i]->gameObject().name() + " is on the board twice (" +
                                 std::to_string(i) + " and " + std::to_string(j) + ")");
    for (size_t index = 0; index < movables.size(); ++index) {
        MovableController* car = movables[index];
        if (!car->gameObject().activeInHierarchy())
            continue;
        // The index tells apart cars of the same name, and "of (1,0)@90" gives the cell and angle
        // from the level data, not where the car is now.
        const std::string name = "car " + car->gameObject().name() + " #" + std::to_string(index) +
                                 (car->HasData() ? " of (" + std::to_string(car->Data().position.x) + "," +
                                                       std::to_string(car->Data().position.y) + ")@" +
                                                       std::to_string(car->Data().angle)
                                                 : "");
        if (!Finite(car->Position()) || !Finite(car->Euler()))
            faults.push_back(name + " has a position or angle that is not a number");
        auto box = Box(car->gameObject());
        if (!box)
            continue;
        Piece p{name, *box};
        p.car = true;
        p.name += OfCurrentLevel(*car) ? "" : " (not of the current level)";
        p.standing = !car->isMoving && !car->IsFinishing() && !car->isCollisionMovement && !car->IsTilting();
        // Angles 90 and 270 leave 90 and travel along x; 0 and 180 leave 0 and travel along z. A
        // car without data keeps the zero axis, so its probe stays where it stands.
        if (car->HasData())
            p.axis = car->Data().angle % 180 != 0 ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        pieces.push_back(p);
    }
    for (ObstacleController* obstacle : LevelObjectsSpawner::obstacles) {
        if (!obstacle->gameObject().activeInHierarchy())
            continue;
        const std::string name = "obstacle " + obstacle->gameObject().name();
        if (!Finite(obstacle->Position()))
            faults.push_back(name + " has a position that is not a number");
        if (auto box = Box(obstacle->gameObject()))
            pieces.push_back(Piece{name, *box, !obstacle->isMoving && !obstacle->IsTilting()});
    }
    return pieces;
}

// `self` is skipped because a probe one cell away still covers part of the car's old place. Only
// pieces block; the edge of the board does not.
bool Free(const std::vector<Piece>& pieces, size_t self, const Bounds& probe) {
    for (size_t j = 0; j < pieces.size(); ++j)
        if (j != self && Overlap(probe, pieces[j].box))
            return false;
    return true;
}

}  // namespace

std::vector<std::string> BoardFaults() {
    std::vector<std::string> faults;
    const std::vector<Piece> pieces = Pieces(faults);

    bool allStanding = true;
    for (size_t i = 0; i < pieces.size(); ++i) {
        allStanding = allStanding && pieces[i].standing;
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[i].standing && pieces[j].standing && Overlap(pieces[i].box, pieces[j].box))
                faults.push_back(pieces[i].name + " at " + Text(pieces[i].box) + " and " + pieces[j].name +
                                 " at " + Text(pieces[j].box) + " overlap");
    }

    // Stuck: cars on the board, everything at rest, and no car can move a cell
    // either way along its axis.
    bool cars = false, movable = false;
    for (size_t i = 0; i < pieces.size() && allStanding; ++i) {
        if (!pieces[i].car)
            continue;
        cars = true;
        // One free cell either way for a single car is enough. A box from 0 to 2 moved by +1
        // covers 1 to 3: a neighbour starting at 2 blocks it, one starting at 3 only touches.
        for (float sign : {-1.0f, 1.0f}) {
            Bounds probe = pieces[i].box;
            probe.center += pieces[i].axis * sign;
            movable = movable || Free(pieces, i, probe);
        }
    }
    // Without the `cars` test, a cleared lot would be reported as stuck.
    if (allStanding && cars && !movable)
        faults.push_back("the level is stuck: cars on the board and no legal swipe");
    return faults;
}

}  // namespace velmora::drills
