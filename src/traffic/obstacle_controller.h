#pragma once
// An obstacle on the board: placed on the grid like a car, never moved by the
// player. It wobbles through the collision table when a car hits it and, when it
// has a moving part, steps that part through `movementData` for as long as it
// is enabled; the blocking collider is on only in the steps that say so.

#include <vector>

#include "level/level.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace velmora {

class BoxCollider;
class ObstacleCollisionAnimation;
class ObstacleCollisionParticle;

class ObstacleController : public Behaviour {
  public:
    // One step of the moving part's cycle (authored).
    struct MovementData {
        Ease easeFunction = Ease::Linear;
        float duration = 0;           // seconds
        Vec3 position{0, 0, 0};       // local position the moving part goes to
        bool isInteractable = false;  // blocking collider on while the part stands there

        Ease EaseFunction() const { return easeFunction; }
        float Duration() const { return duration; }
        Vec3 Position() const { return position; }
        bool IsSnteractable() const { return isInteractable; }
    };

    // Authored on the obstacle template.
    Transform* collidablePart = nullptr;  // rests at local Euler (0, 0, 0)
    ObstacleCollisionAnimation* collisionAnimation = nullptr;
    ObstacleCollisionParticle* collisionParticle = nullptr;
    bool isMoving = false;
    Transform* movablePart = nullptr;
    BoxCollider* blockingCollider = nullptr;
    std::vector<MovementData> movementData;

    Vec3 offset{0, 0, 0};

    bool IsTilting() const { return isTilting_; }
    const ObstacleData& Data() const { return *data_; }
    bool HasData() const { return data_ != nullptr; }

    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& euler);
    Quat Rotation() const;

    void Init(const ObstacleData& obstacleData);
    // Stops the cycle and the tilt and puts the body back at rest; the object
    // stays active.
    void Disable();
    // Hit reaction to a car moving along `direction`.
    void Collide(const Vec3& direction);
    // A car stands in (or drives through) the obstacle's collider at full size,
    // whatever the obstacle's scale now.
    bool CarsOnItsCells() const;

    Routine Collision(float xRotation, float zRotation);
    Routine Move();

  protected:
    void Awake() override;

  private:
    bool CarsInside(const BoxCollider& box) const;

    const ObstacleData* data_ = nullptr;
    bool isTilting_ = false;
    Vec3 bodyRestEuler_{0, 0, 0};
};

}  // namespace velmora
