/*
 * Turns a hit direction into an animator trigger by comparing it with the four unit vectors along
 * x and z. A direction that matches none of them, or a missing animator, plays nothing.
 */
#include "traffic/obstacle_collision_animation.h"

#include "platform/core/game_object.h"
#include "platform/render/animator.h"

namespace velmora {

const int ObstacleCollisionAnimation::collidedId = Animator::StringToHash("Collided Trigger");
const int ObstacleCollisionAnimation::collided90DegreesId =
    Animator::StringToHash("Collided 90 Degrees Trigger");
const int ObstacleCollisionAnimation::collided180DegreesId =
    Animator::StringToHash("Collided 180 Degrees Trigger");
const int ObstacleCollisionAnimation::collided270DegreesId =
    Animator::StringToHash("Collided 270 Degrees Trigger");

namespace {
// Compares the squared distance, so vectors closer than about 0.00001 count as equal.
// ObstacleController gets the direction from a quaternion rotation, whose rounding errors an exact
// comparison would reject.
bool Same(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 9.9999994e-11f;
}
}  // namespace

void ObstacleCollisionAnimation::Awake() {
    if (!animator)
        animator = gameObject().GetComponentInChildren<Animator>(true);
}

void ObstacleCollisionAnimation::Collide(const Vec3& direction) {
    if (!animator)
        return;
    if (Same(direction, Vec3(0, 0, -1)))
        animator->SetTrigger(collided180DegreesId);
    else if (Same(direction, Vec3(0, 0, 1)))
        animator->SetTrigger(collidedId);
    else if (Same(direction, Vec3(-1, 0, 0)))
        animator->SetTrigger(collided90DegreesId);
    else if (Same(direction, Vec3(1, 0, 0)))
        animator->SetTrigger(collided270DegreesId);
}

}  // namespace velmora
