#pragma once
// A rigid body: makes the colliders on its object and below it movable. A
// kinematic body goes where its transform is set and pushes without being
// pushed; a dynamic one falls with gravity and is moved by the world, which
// writes its pose back to the transform after every step.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace velmora {

// Freeze flags by bit, with the values scene data uses (14 freezes every position axis).
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
// True when every flag of `flags` is set in `set`.
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) == static_cast<uint32_t>(flags);
}

class Rigidbody : public Component {
  public:
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    float mass() const { return mass_; }
    void SetMass(float mass);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World-space velocity of a dynamic body, as of the last step. A kinematic
    // body keeps what is set and is not moved by it.
    const Vec3& velocity() const { return velocity_; }
    void SetVelocity(const Vec3& velocity);
    const Vec3& angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vec3& radiansPerSecond);

    // A dynamic body that has come to rest sleeps until something moves it.
    bool IsSleeping() const { return sleeping_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    void Changed() {
        ++revision_;
        ++edits_;
    }

    // Changes of all bodies so far.
    inline static uint64_t edits_ = 0;

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    bool velocitySet_ = false;  // by game code since the last step
    bool sleeping_ = false;
    uint32_t revision_ = 0;
};

}  // namespace velmora
