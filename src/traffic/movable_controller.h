#pragma once
// One car on the board. The level builder places it with Init; a swipe turns
// into TryMove. The car then gains speed along one world axis every physics
// step until its body touches something (it snaps back onto its cell with a
// short bounce, and what it hit wobbles) or it enters a road trigger (it drives
// its exit route and reports to the level controller at the end).

#include <optional>
#include <string>
#include <vector>

#include "level/level.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/template.h"
#include "platform/render/material_properties.h"

namespace velmora {

class BoxCollider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;

class MovableController : public Behaviour {
  public:
    // Progress of the exit route, saved at the start of every leg so that a
    // restored car resumes with the leg that was running.
    struct FinishSnap {
        enum class FinishStage : int {
            WAITING = 0,
            MOVING_IN_PARKING = 1,
            ROTATING = 2,
            FINISHING = 3,
            MOVING_IN_PARKING2 = 4,
            ROTATING2 = 5,
            MOVING_IN_PARKING3 = 6,
            ROTATING3 = 7,
            MOVING_IN_PARKING4 = 8,
            ROTATING4 = 9,
        };

        FinishStage stage = FinishStage::WAITING;
        Vec3 position{0, 0, 0};
        Vec3 euler{0, 0, 0};
        Vec3 finishPosition{0, 0, 0};

        void Save(FinishStage newStage, const Vec3& newPosition, const Vec3& newEuler) {
            stage = newStage;
            position = newPosition;
            euler = newEuler;
        }
    };
    using FinishStage = FinishSnap::FinishStage;

    // A snapshot of one car, made by CreateState and consumed by Init(state, data).
    struct State {
        Vec3 position{0, 0, 0};
        Vec3 euler{0, 0, 0};
        float speed = 0;
        Vec3 offset{0, 0, 0};
        Vec3 movementDirection{0, 0, 0};
        bool isMoving = false;
        bool isFinishing = false;
        bool isMovingBackwards = false;
        FinishSnap finishSnap;
        std::optional<std::string> pathStr;  // the road of the exit route
    };

    // Authored on the car template.
    float acceleration = 60;  // units/s^2
    float maxSpeed = 18;      // units/s
    MeshRenderer* movableRenderer = nullptr;
    Transform* collidablePart = nullptr;           // the body; rests at local Euler (0, 90, 0)
    std::vector<ParticleSystem*> exhaustParticle;  // one per smoke colour ("dust_Colour")
    ParticleSystem* hitParticle = nullptr;
    GameObject* hitObject = nullptr;
    // The template this car was built from (set by the template): the frozen
    // copy of a pedestrian hit is made from it.
    const Template* sourceTemplate = nullptr;

    // Run-time state.
    float speed = 0;
    Vec3 offset{0, 0, 0};             // placement cell to the car's centre
    Vec3 movementDirection{0, 0, 0};  // (+-1, 0, 0) or (0, 0, +-1)
    Rigidbody* rb = nullptr;
    bool isMoving = false;
    bool isMovingBackwards = false;
    bool isCollisionMovement = false;  // the bounce-back runs; moves are refused
    FinishSnap finishSnap;
    MaterialPropertyBlock propertyBlock;
    std::optional<std::string> PathStr;  // name of the road trigger entered

    // Moves counted since touch was last unlocked.
    static int Pathcount;
    static int ALBEDO_ID;
    static int GRAYSCALE_INTENSITY_ID;

    bool IsTilting() const { return isTilting_; }
    bool IsWaitingForOtherCarToPass() const { return isWaitingForOtherCarToPass_; }
    bool IsInteractable() const { return isInteractable_; }
    Transform* Road() const { return road_; }
    bool IsFinishing() const { return isFinishing_; }
    // The placement this car was built from; valid after Init.
    const MovableObjectData& Data() const { return *data_; }
    bool HasData() const { return data_ != nullptr; }
    // Footprint of the car's kind: width x, length y, in cells.
    Vec2i Size() const;

    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Vec3 Euler() const;
    void SetEuler(const Vec3& euler);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 ForwardPosition() const;  // middle of the front bumper
    Vec3 BackPosition() const;

    // Placement for a new level.
    void Init(const MovableObjectData& data);
    // Restore a snapshot (resumes a saved exit route).
    void Init(const State& state, const MovableObjectData& data);
    State CreateState() const;

    // `delta`: press position minus current pointer position, screen pixels.
    void TryMove(const Vec2& delta);
    void SetInteractable(bool interactable);
    // Deactivates the car and stops everything it was doing.
    void Disable();
    void enableTouchNew();
    void enableTouch();
    void enablePosition();

    // Tilt of this standing car, hit by a car moving along `direction`.
    void Collide(const Vec3& direction);

    // Routines.
    Routine Collision(float xRotation, float zRotation);
    Routine CollisionMovement();
    Routine MoveToFinish(Vec3 finishPosition);
    Routine MoveToFinish(FinishSnap snap);
    Routine MoveToTarget(Vec3 target, bool final);
    Routine MoveInCircle();
    Routine BeckwardsCircle();
    Routine IsOtherFinishingMovableClose();

    void OnCollisionEnter(const velmora::Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    Routine Shine();
    Routine GrayOut(bool toInteractable);
    Routine StopMovingNextStep();
    void MeetWhatItAlreadyTouchesAhead();
    Vec3 SnappedPosition() const;
    void ApplyPropertyBlock();
    // The edge of the lot that the first leg of an exit drives to.
    Vec3 EdgePoint() const;
    ParticleSystem* Exhaust() const;
    void PlayExhaust();
    void StopExhaust();
    void LastCarCheck();

    const MovableObjectData* data_ = nullptr;
    Vec3 bodyRestPosition_{0, 0, 0};
    Vec3 bodyRestEuler_{0, 90, 0};
    Transform* road_ = nullptr;
    bool isTilting_ = false;
    bool isWaitingForOtherCarToPass_ = false;
    bool isInteractable_ = true;
    bool isFinishing_ = false;
};

}  // namespace velmora
