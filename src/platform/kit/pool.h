#pragma once
// A named object pool: objects built from one template, handed out active and
// taken back inactive, so that a level's pieces are reused instead of rebuilt.
//
// An object of the pool is free while it is inactive: Spawn hands out the first
// free one, fully reset (back under the pool's parent, the pose the template gave
// it, then activated), or grows the pool by instantiating the template.
// Deactivating a spawned object frees it as Return does, minus the reparenting.
//
// Objects built ahead (the initial size) stay inactive and unawakened until they
// are first spawned. The pool destroys its objects when it goes. Objects that
// someone else destroyed simply leave the pool.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/template.h"

namespace velmora {

class GameObject;
class Runtime;
class Transform;

struct PoolSettings {
    std::string name;
    Template objectTemplate;  // may be empty: the pool then builds nothing and spawns nothing
    int initialSize = 0;
    Transform* parent = nullptr;  // container of the pooled objects; none: they are scene roots
    bool autoGrow = true;         // grow when no object is free
};

class Pool {
  public:
    Pool(Runtime& runtime, PoolSettings settings);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& name() const { return settings_.name; }
    const PoolSettings& settings() const { return settings_; }

    // An active object, or nullptr (logged) when none is free and the pool cannot grow.
    GameObject* Spawn();
    // Deactivates `object` and puts it back under the pool's parent. Returning an
    // object of another pool, or of none, is a contract violation.
    void Return(GameObject* object);
    // Every object of the pool back, deactivated.
    void ReturnAll();

    bool Owns(const GameObject* object) const;
    // Objects of the pool that still exist, and how many of them are active.
    int size() const;
    int activeCount() const;

  private:
    struct Entry {
        GameObject* object;
        std::weak_ptr<void> alive;
        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale;
    };

    Entry& Grow();
    void Prune();
    void Reset(Entry& entry);
    Transform* Parent() const;

    Runtime& runtime_;
    PoolSettings settings_;
    std::weak_ptr<void> parentAlive_;
    std::vector<Entry> entries_;
};

}  // namespace velmora
