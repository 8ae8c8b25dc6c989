#pragma once
// What the physics world tells a component about a contact, and what a ray
// cast returns.

#include <vector>

#include "platform/core/math.h"

namespace velmora {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point{0, 0, 0};
    // Points out of the other collider, towards the one being told.
    Vec3 normal{0, 1, 0};
    // Negative when the two overlap.
    float separation = 0;
};

// A contact as seen from one side: `collider` and `gameObject` are the other party.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other party's, if it has one
    // Deepest first. Empty for an exit.
    std::vector<ContactPoint> contacts;

    // The deepest contact's normal, or +y when there is none.
    Vec3 normal() const { return contacts.empty() ? Vec3(0, 1, 0) : contacts.front().normal; }
    Vec3 point() const { return contacts.empty() ? Vec3(0) : contacts.front().point; }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

}  // namespace velmora
