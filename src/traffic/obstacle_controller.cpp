/*
 * Places an obstacle from its level data and runs two coroutines: the cycle of its moving part and
 * the wobble after a hit. Init sets the pose and starts the cycle; Collide derives angles from the
 * car's direction for the animation and particle helpers, then starts the wobble. Init stops no
 * earlier routine, so Disable belongs between two uses of a pooled obstacle. isTilting_ is set by
 * a hit and cleared when the wobble ends, or by Disable or Init.
 */
#include "traffic/obstacle_controller.h"

#include "level/game_configurations.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/placement.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween.h"
#include "traffic/obstacle_collision_animation.h"
#include "traffic/obstacle_collision_particle.h"

namespace velmora {

namespace {
constexpr int kCarsLayer = 8;
constexpr float kClosingRetry = 0.1f;
}  // namespace

Vec3 ObstacleController::Position() const {
    return transform().position();
}
void ObstacleController::SetPosition(const Vec3& position) {
    transform().SetPosition(position);
}
Vec3 ObstacleController::EulerAngles() const {
    return transform().eulerAngles();
}
void ObstacleController::SetEulerAngles(const Vec3& euler) {
    transform().SetEulerAngles(euler);
}
Quat ObstacleController::Rotation() const {
    return transform().rotation();
}

void ObstacleController::Awake() {
    if (collidablePart)
        bodyRestEuler_ = collidablePart->localEulerAngles();
}

// Keeps a pointer to obstacleData, not a copy, so the data must outlive later calls to Data().
// Without an element the piece counts as 1 by 1, and without a current level the height is 0.
void ObstacleController::Init(const ObstacleData& obstacleData) {
    data_ = &obstacleData;
    const int levelHeight = LevelController::CurrentLevel ? LevelController::CurrentLevel->size.y : 0;
    const Vec2i size = obstacleData.element ? obstacleData.element->Size() : Vec2i(1, 1);
    Placement placement = PlacePiece(size, obstacleData.position, obstacleData.angle, levelHeight);
    SetEulerAngles(placement.euler);
    offset = placement.offset;
    SetPosition(placement.position);
    // Held back from a car's cells last time (see the level builder): placed anew, it blocks again.
    if (auto* box = gameObject().GetComponent<BoxCollider>(); box && !isMoving)
        box->SetEnabled(true);
    if (isMoving && !movementData.empty())
        StartRoutine(Move());
    isTilting_ = false;
}

void ObstacleController::Disable() {
    isTilting_ = false;
    StopAllRoutines();
    // A tilt cut short would leave the body askew for the obstacle's next life
    // in the pool, and its next tilt would come back to that pose.
    if (collidablePart)
        collidablePart->SetLocalEulerAngles(bodyRestEuler_);
}

void ObstacleController::Collide(const Vec3& direction) {
    isTilting_ = true;
    // The two signs fit the tilt to the obstacle's yaw. For a car moving towards +z, yaw 90 makes
    // a 1 and the wobble gets xRotation 1; yaw 0 makes a -1 and it gets -1.
    const float yaw = EulerAngles().y;
    const float a = (yaw == 90.0f || yaw == 270.0f) ? 1.0f : -1.0f;
    const float b = (yaw == 180.0f || yaw == 0.0f) ? 1.0f : -1.0f;

    float hitAngle;
    if (direction.x == 1.0f)
        hitAngle = 90;
    else if (direction.x == -1.0f)
        hitAngle = 270;
    else if (direction.z == 1.0f)
        hitAngle = 0;
    else
        hitAngle = 180;

    // Subtracting the obstacle's yaw makes the hit angle relative to it. With a yaw of 90 and a
    // car moving towards +x, 90 - 90 leaves 0, the vector stays (0, 0, -1) and the 180 degrees
    // trigger is set.
    if (collisionAnimation) {
        // The side that was hit, in the obstacle's own frame.
        const Vec3 local = EulerToQuat(Vec3(0, hitAngle, 0) - EulerAngles()) * Vec3(0, 0, -1);
        collisionAnimation->Collide(local);
    }
    if (collisionParticle)
        collisionParticle->Collide(Vec3(0, hitAngle, 0));
    StartRoutine(Collision(direction.z * a, direction.x * b));
}

Routine ObstacleController::Collision(float xRotation, float zRotation) {
    if (!collidablePart) {
        isTilting_ = false;
        co_return;
    }
    const Vec3 saved = collidablePart->localEulerAngles();
    Vec3 start = saved;
    const std::vector<CollisionData>& table = GameController::GameConfigurations().collisionData;
    const Quat q = EulerToQuat(Vec3(0, EulerAngles().y + 180.0f, 0));
    for (const CollisionData& row : table) {
        const Vec3 target = q * Vec3(xRotation, 0, zRotation) * row.offset;
        // Without this wait a row would start in the frame that ended the previous one, count that
        // frame's delta time twice and overwrite its last pose before it was shown.
        co_await NextFrame{};
        float elapsed = 0;
        while (true) {
            elapsed += GameTime().deltaTime();
            Vec3 angles = start + (target - start) * Evaluate(row.easeFunction, elapsed / row.duration);
            collidablePart->SetLocalEulerAngles(angles);
            if (elapsed >= row.duration) {
                // The next row eases on from the pose reached here, so the body does not jump
                // between rows.
                start = angles;
                break;
            }
            co_await NextFrame{};
        }
    }
    collidablePart->SetLocalEulerAngles(saved);
    isTilting_ = false;
}

// Tests the box's own centre and size rather than asking the collider for contacts, so Move can
// use it while the blocking collider is switched off.
bool ObstacleController::CarsInside(const BoxCollider& box) const {
    auto& physics = gameObject().runtime().Get<PhysicsWorld>();
    const Vec3 centre = Position() + box.center();
    const Vec3 half = box.size() * 0.5f;
    return !physics.OverlapBox(centre, half, Rotation(), LayerBit(kCarsLayer)).empty();
}

bool ObstacleController::CarsOnItsCells() const {
    const auto* box = gameObject().GetComponent<BoxCollider>();
    return box && CarsInside(*box);
}

// Needs a non-empty movementData, which Init checks, because the wrap to step 0 indexes it at
// once. The enabled state is read only at the start and at each wrap, so switching the component
// off lets the current cycle finish; Disable stops it directly.
Routine ObstacleController::Move() {
    if (!enabled())
        co_return;
    size_t i = 0;
    while (true) {
        if (i >= movementData.size()) {
            if (!enabled())
                co_return;
            i = 0;
        }
        // A copy, so the step stays valid across the waits below. When it would switch the
        // blocking collider from off to on, the whole step is held while a car is inside, and the
        // part does not start moving either.
        const MovementData step = movementData[i];

        // The moving part never closes onto a car standing in its way.
        if (blockingCollider && !blockingCollider->enabled() && step.isInteractable)
            while (CarsInside(*blockingCollider))
                co_await WaitSeconds{kClosingRetry};

        if (movablePart)
            Tween::LocalMove(*movablePart, step.position, step.duration).SetEase(step.easeFunction);
        // Switches as the tween starts, not when the part arrives: a closing step blocks for its
        // whole duration, an opening one frees the way at once.
        if (blockingCollider)
            blockingCollider->SetEnabled(step.isInteractable);

        co_await WaitSeconds{step.duration};
        co_await NextFrame{};
        ++i;
    }
}

}  // namespace velmora
