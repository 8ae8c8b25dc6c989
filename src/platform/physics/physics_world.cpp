#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/check.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/bullet_bridge.h"
#include "platform/physics/collider.h"
#include "platform/physics/pair_tracker.h"
#include "platform/physics/right_angle_boxes.h"
#include "platform/physics/rigidbody.h"

namespace velmora {

using bullet::FromBt;
using bullet::ToBt;

namespace {

struct Entry;

// One Bullet collision object: the shape of one collider, or the compound of
// the colliders of a dynamic body. Bullet's user pointer leads back here.
struct Body {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;  // a compound's children
    std::unique_ptr<btCollisionObject> object;             // a btRigidBody when dynamic
    std::vector<Entry*> colliders;                         // the collider of each shape, in child order
    Rigidbody* rigidbody = nullptr;                        // the attached body, kinematic or dynamic
    bool dynamic = false;
    int layer = 0;
    bool inWorld = false;
    // Moved, reshaped or re-added since the last collision detection. Only
    // pairs with a moved side are tested again; the others keep their points.
    bool moved = true;

    // The collider behind a contact or a hit; `index` is the compound child, or -1.
    Entry* ColliderAt(int index) const {
        if (colliders.empty())
            return nullptr;
        if (index < 0 || static_cast<size_t>(index) >= colliders.size())
            return colliders.front();
        return colliders[static_cast<size_t>(index)];
    }
};

struct DynamicBody;

// A registered collider.
struct Entry {
    Collider* collider = nullptr;
    uint32_t id = 0;
    // The rigid body it belongs to, looked up again when bodies come or go or
    // the chain of parents changes.
    Rigidbody* rigidbody = nullptr;
    uint64_t attachGeneration = 0;
    std::vector<const Transform*> parents;
    DynamicBody* owner = nullptr;  // the dynamic body it is a part of, if any
    ColliderShape shape;           // as last built
    Vec3 scale{1, 1, 1};           // the lossy scale it was built for
    uint32_t revision = 0;
    bool built = false;
    Body body;  // its own collision object, when not part of a dynamic body
    Vec3 pushedPosition{0, 0, 0};
    Quat pushedRotation{1, 0, 0, 0};
    // The transform's world pose and scale, read when the transform write
    // count stood at `posedAt`.
    bool posed = false;
    uint64_t posedAt = 0;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 lossyScale{1, 1, 1};
};

struct DynamicBody {
    Rigidbody* rigidbody = nullptr;
    Body body;
    bool dirty = true;
    uint32_t revision = 0;
    // The transform's pose after the last write-back: any other pose was set
    // by game code and moves the body there.
    Vec3 writtenPosition{0, 0, 0};
    Quat writtenRotation{1, 0, 0, 0};
};

Body* BodyOf(const btCollisionObject* object) {
    return static_cast<Body*>(object->getUserPointer());
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const Quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Whether two collision objects are tested at all: one of them must belong to
// a rigid body, not both to the same one, and their layers must meet.
bool Meet(const Body& a, const Body& b, const LayerCollisionMatrix& layers) {
    if (!a.rigidbody && !b.rigidbody)
        return false;
    if (a.rigidbody == b.rigidbody)
        return false;
    return layers.Collide(a.layer, b.layer);
}

struct PairFilter : btOverlapFilterCallback {
    const LayerCollisionMatrix* layers = nullptr;

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        Body* a = BodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        Body* b = BodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && Meet(*a, *b, *layers);
    }
};

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(const btVector3& from, const btVector3& to, uint32_t layerMask, bool triggers)
        : ClosestRayResultCallback(from, to), hitTriggers(triggers) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = static_cast<int>(layerMask);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy))
            return false;
        return hitTriggers ||
               static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    bool hitTriggers;
    int childIndex = -1;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* p, uint32_t layerMask, bool triggers)
        : probe(p), hitTriggers(triggers) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = static_cast<int>(layerMask);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy))
            return false;
        return hitTriggers ||
               static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (point.getDistance() >= -PhysicsWorld::kContactDepth)
            return 0;
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        if (Entry* e = BodyOf(other)->ColliderAt(probeFirst ? index1 : index0))
            found.push_back(e);
        return 0;
    }

    const btCollisionObject* probe;
    bool hitTriggers;
    std::vector<Entry*> found;
};

// One report of a step: a pair that began or ended.
struct Report {
    ColliderPair pair;
    bool enter = false;
    // Seen from the pair's first collider: normals point from the second to it.
    std::vector<ContactPoint> contacts;
};

// Bullet's pools are laid out in full when the world is made: 4,096 manifolds
// and algorithms each are megabytes written at every scene load, for lots that
// hold a few hundred pairs at most. Beyond the pools Bullet takes the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner) : self(owner) {
        world.setGravity(btVector3(0, kGravity, 0));
        // Objects that did not move are asleep (see Step) and keep their boxes.
        world.setForceUpdateAllAabbs(false);
        // A moving box's broad-phase leaf reaches half its size ahead, so most
        // steps move it within its leaf: nothing is re-inserted, and pairs are
        // looked for only for the leaves that grew, not over both trees.
        broadphase.setVelocityPrediction(0.5f);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &rightAngleBoxes);
        dispatcher.setNearCallback(bullet::NearCallback);
        filter.layers = &layers;
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    ~Impl() {
        // Bullet's world still lists the objects: take them out before they go.
        for (auto& e : entries) {
            RemoveFromWorld(e->body);
            e->collider->world_ = nullptr;
        }
        for (auto& d : dynamics)
            RemoveFromWorld(d->body);
    }

    PhysicsWorld& self;
    LayerCollisionMatrix layers;
    bool refilterAll = false;

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    bullet::RightAngleBoxes::CreateFunc rightAngleBoxes;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    // Registered colliders by id; ids grow with every registration, so this is
    // also the order in which they were enabled, and the order everything is
    // added to Bullet in.
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<uint32_t> ids;                           // the entries' ids, side by side, for lookups
    std::vector<std::unique_ptr<DynamicBody>> dynamics;  // in the order they were made
    uint32_t nextId = 1;
    uint64_t unregistered = 0;  // colliders that have left, ever
    uint64_t attachGeneration = 1;

    PairTracker tracker;
    std::vector<ColliderPair> current;
    // Where this step's pairs were seen, to find their points again.
    struct Sighting {
        ColliderPair pair;
        int manifold;
    };
    std::vector<Sighting> seenIn;
    PairTracker::Changes changes;
    std::vector<btCollisionObject*> candidates;  // an overlap query's, kept for the next

    // What a sync must visit. Every transform of a collider's chain (its own
    // and those above it) is watched, and a sync visits only the colliders
    // under a transform written since the last: most stand still. Anything
    // else that a sync reads (colliders coming or going, their fields, bodies,
    // layers) makes the next sync visit every collider.
    struct Watched {
        const Transform* transform;
        Entry* entry;
    };
    std::vector<Watched> watched;  // sorted by transform
    bool rewatch = true;           // a chain changed: build `watched` again
    std::vector<const Transform*> written;
    std::vector<Entry*> visit;
    struct Seen {
        uint64_t colliderEdits = 0, bodyEdits = 0, layerChanges = 0, attachGeneration = 0, registry = 0;
        bool operator==(const Seen&) const = default;
    };
    Seen seen;
    uint64_t registryChanges = 0;

    Seen Now() const {
        return Seen{Collider::edits_, Rigidbody::edits_, GameObject::layerChanges(), attachGeneration,
                    registryChanges};
    }

    // --- registry --------------------------------------------------------

    void Register(Collider& c) {
        if (c.world_)
            return;
        auto e = std::make_unique<Entry>();
        e->collider = &c;
        e->id = nextId++;
        ++registryChanges;
        c.world_ = &self;
        ids.push_back(e->id);
        entries.push_back(std::move(e));
    }

    void Unregister(Collider& c) {
        c.world_ = nullptr;
        auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e->collider == &c; });
        if (it == entries.end())
            return;
        Entry& e = **it;
        RemoveFromWorld(e.body);
        if (e.owner) {
            // The compound still holds this collider's shape: out of the world
            // until the next sync rebuilds it.
            RemoveFromWorld(e.owner->body);
            e.owner->body.colliders.clear();
            e.owner->dirty = true;
        }
        tracker.Forget(e.id);
        ++unregistered;
        ++registryChanges;
        rewatch = true;
        ids.erase(ids.begin() + (it - entries.begin()));
        entries.erase(it);
    }

    Entry* Find(uint32_t id) const {
        auto it = std::lower_bound(ids.begin(), ids.end(), id);
        return it != ids.end() && *it == id ? entries[static_cast<size_t>(it - ids.begin())].get() : nullptr;
    }

    void OnRigidbodyEnabled(Rigidbody&) { ++attachGeneration; }

    void OnRigidbodyDisabled(Rigidbody& rb) {
        ++attachGeneration;
        // The body may be freed before the next sync: forget every pointer to it.
        for (auto& e : entries) {
            if (e->rigidbody == &rb)
                e->rigidbody = nullptr;
            if (e->body.rigidbody == &rb)
                e->body.rigidbody = nullptr;
        }
        auto it =
            std::find_if(dynamics.begin(), dynamics.end(), [&](auto& d) { return d->rigidbody == &rb; });
        if (it == dynamics.end())
            return;
        for (auto& e : entries)
            if (e->owner == it->get())
                e->owner = nullptr;
        RemoveFromWorld((*it)->body);
        dynamics.erase(it);
    }

    DynamicBody& DynamicFor(Rigidbody& rb) {
        for (auto& d : dynamics)
            if (d->rigidbody == &rb)
                return *d;
        auto d = std::make_unique<DynamicBody>();
        d->rigidbody = &rb;
        d->revision = rb.revision_;
        dynamics.push_back(std::move(d));
        return *dynamics.back();
    }

    // --- Bullet membership ------------------------------------------------

    void AddToWorld(Body& b) {
        int group = static_cast<int>(LayerBit(b.layer));
        if (b.dynamic)
            world.addRigidBody(static_cast<btRigidBody*>(b.object.get()), group, -1);
        else
            world.addCollisionObject(b.object.get(), group, -1);
        b.inWorld = true;
        b.moved = true;
    }

    void RemoveFromWorld(Body& b) {
        if (!b.inWorld)
            return;
        world.removeCollisionObject(b.object.get());
        b.inWorld = false;
    }

    // Bullet filters a pair when it first appears: after a change of layer or
    // body the object's pairs are made again.
    void Refilter(Body& b) {
        b.object->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(LayerBit(b.layer));
        world.refreshBroadphaseProxy(b.object.get());
        b.moved = true;
    }

    // --- sync ----------------------------------------------------------------

    void Sync(bool forQuery) {
        const bool logComplete = Transform::TakeWrittenLog(written);
        const Seen now = Now();
        // With most colliders written a plain pass over them all is cheaper.
        if (!logComplete || !(now == seen) || !dynamics.empty() || 2 * written.size() >= entries.size()) {
            seen = now;
            for (auto& e : entries)
                SyncEntry(*e, forQuery);
        } else {
            // The written ones, in the order of the entries, as a full pass visits them.
            visit.clear();
            for (const Transform* t : written) {
                auto it =
                    std::lower_bound(watched.begin(), watched.end(), t,
                                     [](const Watched& w, const Transform* x) { return w.transform < x; });
                for (; it != watched.end() && it->transform == t; ++it)
                    visit.push_back(it->entry);
            }
            std::sort(visit.begin(), visit.end(),
                      [](const Entry* a, const Entry* b) { return a->id < b->id; });
            visit.erase(std::unique(visit.begin(), visit.end()), visit.end());
            for (Entry* e : visit)
                SyncEntry(*e, forQuery);
        }
        if (rewatch)
            Rewatch();
        for (auto& d : dynamics)
            SyncDynamic(*d, forQuery);
        if (refilterAll) {
            refilterAll = false;
            for (auto& e : entries)
                if (e->body.inWorld)
                    Refilter(e->body);
            for (auto& d : dynamics)
                if (d->body.inWorld)
                    Refilter(d->body);
        }
    }

    void Rewatch() {
        rewatch = false;
        watched.clear();
        for (auto& e : entries) {
            for (const Transform* t = &e->collider->transform(); t; t = t->parent()) {
                t->Watch();
                watched.push_back(Watched{t, e.get()});
            }
        }
        std::sort(watched.begin(), watched.end(), [](const Watched& a, const Watched& b) {
            return a.transform != b.transform ? a.transform < b.transform : a.entry->id < b.entry->id;
        });
    }

    void RefreshAttachment(Entry& e) {
        bool same = e.attachGeneration == attachGeneration;
        size_t depth = 0;
        for (const Transform* p = e.collider->transform().parent(); p && same; p = p->parent(), ++depth)
            same = depth < e.parents.size() && e.parents[depth] == p;
        if (same && depth == e.parents.size())
            return;
        e.parents.clear();
        for (const Transform* p = e.collider->transform().parent(); p; p = p->parent())
            e.parents.push_back(p);
        rewatch = true;
        e.attachGeneration = attachGeneration;
        e.rigidbody = e.collider->attachedRigidbody();
    }

    void SyncEntry(Entry& e, bool forQuery) {
        Collider& c = *e.collider;
        const Transform& t = c.transform();
        RefreshAttachment(e);
        Rigidbody* rb = e.rigidbody;
        DynamicBody* owner = nullptr;
        if (rb && !rb->isKinematic() && &rb->gameObject() == &c.gameObject() && !c.isTrigger())
            owner = &DynamicFor(*rb);

        // World values are read again only after a write to the transform or
        // one above it: most colliders stand still.
        if (!e.posed || t.ChangedSince(e.posedAt)) {
            e.posedAt = Transform::writeCount();
            e.posed = true;
            e.position = t.position();
            e.rotation = t.rotation();
            e.lossyScale = t.lossyScale();
        }
        // The shape is measured again only when its fields or the scale change.
        const Vec3& scale = e.lossyScale;
        bool changed = false;
        if (!e.built || c.revision_ != e.revision || scale != e.scale) {
            ColliderShape shape = c.ShapeAt(scale);
            changed = !e.built || c.revision_ != e.revision || !(shape == e.shape);
            e.shape = shape;
            e.scale = scale;
            e.revision = c.revision_;
            e.built = true;
        }
        const Vec3 position = e.position;
        const Quat rotation = e.rotation;

        if (owner != e.owner) {
            if (e.owner)
                e.owner->dirty = true;
            if (owner) {
                owner->dirty = true;
                RemoveFromWorld(e.body);
            }
            e.owner = owner;
            changed = true;
        }
        if (owner) {
            if (changed)
                owner->dirty = true;
            return;
        }
        SyncFollower(e, changed, position, rotation, forQuery);
    }

    // A static or kinematic collider: its object is put where its transform is.
    void SyncFollower(Entry& e, bool changed, const Vec3& position, const Quat& rotation, bool forQuery) {
        Body& b = e.body;
        if (e.shape.empty || !Finite(position) || !Finite(rotation)) {
            RemoveFromWorld(b);
            return;
        }
        Collider& c = *e.collider;
        if (!b.object) {
            b.object = std::make_unique<btCollisionObject>();
            b.object->setUserPointer(&b);
            b.colliders = {&e};
            changed = true;
        }
        if (changed || !b.shape) {
            std::unique_ptr<btCollisionShape> shape = bullet::MakeShape(e.shape);
            b.object->setCollisionShape(shape.get());
            b.shape = std::move(shape);
        }
        int flags =
            (e.rigidbody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
            (c.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
        int layer = c.gameObject().layer();
        bool refilter =
            b.rigidbody != e.rigidbody || b.layer != layer || b.object->getCollisionFlags() != flags;
        b.rigidbody = e.rigidbody;
        b.layer = layer;
        if (refilter)
            b.object->setCollisionFlags(flags);

        bool moved = changed || position != e.pushedPosition || rotation != e.pushedRotation;
        if (moved) {
            btTransform pose = bullet::Pose(position + rotation * e.shape.offset, rotation);
            b.object->setWorldTransform(pose);
            b.object->setInterpolationWorldTransform(pose);
            e.pushedPosition = position;
            e.pushedRotation = rotation;
            b.moved = true;
        }
        if (!b.inWorld) {
            AddToWorld(b);
            return;
        }
        if (refilter)
            Refilter(b);
        else if (moved && forQuery)
            world.updateSingleAabb(b.object.get());
    }

    void SyncDynamic(DynamicBody& d, bool forQuery) {
        Rigidbody& rb = *d.rigidbody;
        if (rb.revision_ != d.revision) {
            d.revision = rb.revision_;
            d.dirty = true;
        }
        int layer = rb.gameObject().layer();
        if (d.dirty)
            Rebuild(d);
        if (!d.body.inWorld)
            return;
        if (layer != d.body.layer) {
            d.body.layer = layer;
            Refilter(d.body);
        }
        auto* body = static_cast<btRigidBody*>(d.body.object.get());
        const Transform& t = rb.transform();
        Vec3 position = t.position();
        Quat rotation = t.rotation();
        if (position != d.writtenPosition || rotation != d.writtenRotation) {
            if (Finite(position) && Finite(rotation)) {
                btTransform pose = bullet::Pose(position, rotation);
                body->setWorldTransform(pose);
                body->setInterpolationWorldTransform(pose);
                body->activate(true);
                if (forQuery)
                    world.updateSingleAabb(body);
            }
            d.writtenPosition = position;
            d.writtenRotation = rotation;
        }
        if (rb.velocitySet_) {
            rb.velocitySet_ = false;
            PushVelocity(rb, *body);
            body->activate(true);
        }
    }

    // Makes the dynamic body again from its colliders, keeping pose and velocity.
    void Rebuild(DynamicBody& d) {
        Rigidbody& rb = *d.rigidbody;
        Body& b = d.body;
        RemoveFromWorld(b);
        const Transform& t = rb.transform();
        if (!Finite(t.position()) || !Finite(t.rotation()))
            return;  // out of the world, and tried again next time
        d.dirty = false;
        b.object.reset();
        b.shape.reset();
        b.parts.clear();
        b.colliders.clear();
        b.dynamic = true;
        b.rigidbody = &rb;
        b.layer = rb.gameObject().layer();

        for (auto& e : entries) {
            if (e->owner != &d || e->shape.empty)
                continue;
            b.parts.push_back(bullet::MakeShape(e->shape));
            b.colliders.push_back(e.get());
        }
        if (b.colliders.empty())
            return;
        // One centred collider is the body's shape itself: Bullet sweeps only
        // convex shapes, so only such a body is safe from tunnelling.
        if (b.parts.size() == 1 && b.colliders.front()->shape.offset == Vec3(0)) {
            b.shape = std::move(b.parts.front());
            b.parts.clear();
        } else {
            auto compound = std::make_unique<btCompoundShape>();
            for (size_t i = 0; i < b.parts.size(); ++i)
                compound->addChildShape(
                    btTransform(btQuaternion::getIdentity(), ToBt(b.colliders[i]->shape.offset)),
                    b.parts[i].get());
            b.shape = std::move(compound);
        }

        btScalar mass = std::isfinite(rb.mass()) ? std::max(rb.mass(), 1e-4f) : 1.0f;
        btVector3 inertia(0, 0, 0);
        b.shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(&b);
        if (!rb.useGravity()) {
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0, 0, 0));
        }
        RigidbodyConstraints k = rb.constraints();
        using RC = RigidbodyConstraints;
        body->setLinearFactor(btVector3(HasAll(k, RC::FreezePositionX) ? 0 : 1,
                                        HasAll(k, RC::FreezePositionY) ? 0 : 1,
                                        HasAll(k, RC::FreezePositionZ) ? 0 : 1));
        body->setAngularFactor(btVector3(HasAll(k, RC::FreezeRotationX) ? 0 : 1,
                                         HasAll(k, RC::FreezeRotationY) ? 0 : 1,
                                         HasAll(k, RC::FreezeRotationZ) ? 0 : 1));

        // Swept motion once a step carries the body over half its thinnest side.
        btVector3 lo, hi;
        b.shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        btScalar thinnest = std::min({size.x(), size.y(), size.z()});
        body->setCcdMotionThreshold(thinnest * 0.5f);
        body->setCcdSweptSphereRadius(thinnest * 0.4f);

        btTransform pose = bullet::Pose(t.position(), t.rotation());
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        PushVelocity(rb, *body);
        rb.velocitySet_ = false;
        d.writtenPosition = t.position();
        d.writtenRotation = t.rotation();
        b.object = std::move(body);
        AddToWorld(b);
    }

    // Velocities set by game code obey the frozen axes as forces do.
    static void PushVelocity(const Rigidbody& rb, btRigidBody& body) {
        body.setLinearVelocity(ToBt(rb.velocity_) * body.getLinearFactor());
        body.setAngularVelocity(ToBt(rb.angularVelocity_) * body.getAngularFactor());
    }

    // --- the step --------------------------------------------------------

    void Step(float dt) {
        Sync(false);
        // A static or kinematic collider that did not move sleeps: Bullet then
        // skips its box and every pair of it with another sleeper, whose points
        // still hold. Bullet wakes and puts to sleep dynamic bodies itself.
        for (auto& e : entries) {
            if (!e->body.inWorld)
                continue;
            const int state = e->body.moved ? ACTIVE_TAG : ISLAND_SLEEPING;
            if (e->body.object->getActivationState() != state)
                e->body.object->forceActivationState(state);
        }
        // Static and kinematic pairs with a moved side are judged afresh: a box
        // pair's old points outlive the overlap by a step. Pairs with a dynamic
        // body keep theirs, which the solver needs to rest.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* a = m->getBody0();
            const btCollisionObject* b = m->getBody1();
            if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject() &&
                (BodyOf(a)->moved || BodyOf(b)->moved))
                m->clearManifold();
        }
        if (world.getNonStaticRigidBodies().size() > 0)
            world.stepSimulation(dt, 0, dt);
        else
            world.performDiscreteCollisionDetection();
        for (auto& e : entries)
            e->body.moved = false;
        WriteBack();
        CollectPairs();
        tracker.Update(current, changes);
        Dispatch();
    }

    void WriteBack() {
        for (auto& d : dynamics) {
            if (!d->body.inWorld)
                continue;
            Rigidbody& rb = *d->rigidbody;
            auto* body = static_cast<btRigidBody*>(d->body.object.get());
            Transform& t = rb.transform();
            const btTransform& pose = body->getWorldTransform();
            t.SetPosition(FromBt(pose.getOrigin()));
            // A body with every turn frozen keeps the rotation it was given
            // (and the Euler angles it was set with).
            if (!HasAll(rb.constraints(), RigidbodyConstraints::FreezeRotation))
                t.SetRotation(FromBt(pose.getRotation()));
            d->writtenPosition = t.position();
            d->writtenRotation = t.rotation();
            rb.velocity_ = FromBt(body->getLinearVelocity());
            rb.angularVelocity_ = FromBt(body->getAngularVelocity());
            rb.sleeping_ = body->getActivationState() == ISLAND_SLEEPING;
        }
    }

    // Calls `visit(a, b, point)` for every point of manifold `index` that
    // counts: deeper than kContactDepth, or within kRestingGap when a dynamic
    // body takes part.
    template <class Visit>
    void ForEachCountedPoint(int index, Visit&& visit) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(index);
        Body* a = BodyOf(m->getBody0());
        Body* b = BodyOf(m->getBody1());
        if (!a || !b || !a->inWorld || !b->inWorld || !Meet(*a, *b, layers))
            return;
        float limit = (a->dynamic || b->dynamic) ? kRestingGap : -kContactDepth;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() >= limit)
                continue;
            Entry* ea = a->ColliderAt(p.m_index0);
            Entry* eb = b->ColliderAt(p.m_index1);
            if (ea && eb)
                visit(*ea, *eb, p);
        }
    }

    void CollectPairs() {
        current.clear();
        seenIn.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            ForEachCountedPoint(i, [&](const Entry& a, const Entry& b, const btManifoldPoint&) {
                ColliderPair pair =
                    ColliderPair::Of(a.id, b.id, a.collider->isTrigger() || b.collider->isTrigger());
                // The points of one manifold come together: skip the repeats here.
                if (!seenIn.empty() && seenIn.back().manifold == i && seenIn.back().pair.SameAs(pair))
                    return;
                current.push_back(pair);
                seenIn.push_back(Sighting{pair, i});
            });
        }
    }

    void Dispatch() {
        if (changes.began.empty() && changes.ended.empty())
            return;
        // Gather everything before the first handler runs: handlers move,
        // disable and destroy things.
        std::vector<Report> reports;
        reports.reserve(changes.began.size() + changes.ended.size());
        for (const ColliderPair& p : changes.ended)
            reports.push_back(Report{p, false, {}});
        size_t firstEntry = reports.size();
        for (const ColliderPair& p : changes.began)
            reports.push_back(Report{p, true, {}});
        GatherContacts(reports, firstEntry);

        for (const Report& r : reports) {
            Deliver(r.pair.first, r.pair.second, r, false);
            Deliver(r.pair.second, r.pair.first, r, true);
        }
    }

    void GatherContacts(std::vector<Report>& reports, size_t firstEntry) {
        auto entriesBegin = reports.begin() + static_cast<std::ptrdiff_t>(firstEntry);
        for (auto it = entriesBegin; it != reports.end(); ++it) {
            if (it->pair.trigger)
                continue;
            for (const Sighting& seen : seenIn) {
                if (!seen.pair.SameAs(it->pair))
                    continue;
                ForEachCountedPoint(seen.manifold, [&](const Entry& a, const Entry& b,
                                                       const btManifoldPoint& p) {
                    if (!ColliderPair::Of(a.id, b.id, false).SameAs(it->pair))
                        return;
                    // Bullet's normal points from b to a.
                    Vec3 normal = FromBt(p.m_normalWorldOnB);
                    if (a.id != it->pair.first)
                        normal = -normal;
                    Vec3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
                    it->contacts.push_back(ContactPoint{point, normal, p.getDistance()});
                });
            }
            // Deepest first. A handful of points: an insertion sort keeps equal
            // depths in Bullet's order and, unlike stable_sort, needs no buffer.
            std::vector<ContactPoint>& c = it->contacts;
            for (size_t i = 1; i < c.size(); ++i)
                for (size_t j = i; j > 0 && c[j].separation < c[j - 1].separation; --j)
                    std::swap(c[j], c[j - 1]);
        }
    }

    // Tells every component of `selfId`'s object (and of its rigid body's, when
    // that is another object) about the other party.
    void Deliver(uint32_t selfId, uint32_t otherId, const Report& r, bool flipNormals) {
        // The two entries are looked up again only after a collider has left.
        uint64_t seen = unregistered;
        Entry* selfFound = Find(selfId);
        Entry* otherFound = Find(otherId);
        auto live = [&] {
            if (seen != unregistered) {
                seen = unregistered;
                selfFound = Find(selfId);
                otherFound = Find(otherId);
            }
            return selfFound && otherFound && !selfFound->collider->gameObject().destroyPending() &&
                   !otherFound->collider->gameObject().destroyPending();
        };
        if (!live())
            return;
        const Entry& selfEntry = *selfFound;
        const Entry& otherEntry = *otherFound;
        Collider& self = *selfEntry.collider;
        Collider& other = *otherEntry.collider;
        GameObject* receivers[2] = {&self.gameObject(), nullptr};
        if (Rigidbody* rb = selfEntry.rigidbody; rb && &rb->gameObject() != receivers[0])
            receivers[1] = &rb->gameObject();

        Collision collision;
        if (!r.pair.trigger) {
            collision.collider = &other;
            collision.gameObject = &other.gameObject();
            collision.rigidbody = otherEntry.rigidbody;
            collision.contacts = r.contacts;
            if (flipNormals)
                for (ContactPoint& c : collision.contacts)
                    c.normal = -c.normal;
        }
        for (GameObject* object : receivers) {
            if (!object)
                continue;
            size_t count = object->components().size();
            for (size_t i = 0; i < count; ++i) {
                // An earlier handler may have disabled, deactivated or destroyed
                // either side (which also takes the receiver with it): check
                // before every call, and touch nothing of a party that is gone.
                if (!live() || i >= object->components().size())
                    return;
                Component& target = *object->components()[i];
                if (r.pair.trigger) {
                    if (r.enter)
                        target.OnTriggerEnter(other);
                    else
                        target.OnTriggerExit(other);
                } else if (r.enter) {
                    target.OnCollisionEnter(collision);
                } else {
                    target.OnCollisionExit(collision);
                }
            }
        }
    }

    // --- queries ---------------------------------------------------------

    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      uint32_t layerMask, bool hitTriggers) {
        Sync(true);
        float length = glm::length(direction);
        if (!(maxDistance > 0) || !(length > 1e-12f) || !Finite(origin) || !Finite(direction) ||
            world.getNumCollisionObjects() == 0)
            return std::nullopt;
        Vec3 dir = direction / length;
        // Bullet measures a hit as a fraction of the ray, so an endless ray is
        // cut where it leaves the world's box rather than at a huge length.
        btVector3 lo, hi;
        broadphase.getBroadphaseAabb(lo, hi);
        Vec3 far = glm::max(glm::abs(FromBt(lo) - origin), glm::abs(FromBt(hi) - origin));
        float reach = glm::length(far) + 1.0f;
        float rayLength = std::min(maxDistance, reach);

        btVector3 from = ToBt(origin);
        btVector3 to = ToBt(origin + dir * rayLength);
        NearestHit nearest(from, to, layerMask, hitTriggers);
        world.rayTest(from, to, nearest);
        if (!nearest.hasHit())
            return std::nullopt;
        Entry* e = BodyOf(nearest.m_collisionObject)->ColliderAt(nearest.childIndex);
        if (!e)
            return std::nullopt;
        RaycastHit hit;
        hit.collider = e->collider;
        hit.distance = nearest.m_closestHitFraction * rayLength;
        hit.point = origin + dir * hit.distance;
        hit.normal = glm::normalize(FromBt(nearest.m_hitNormalWorld));
        return hit;
    }

    std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                      uint32_t layerMask, bool hitTriggers) {
        Sync(true);
        std::vector<Collider*> out;
        if (!Finite(center) || !Finite(halfExtents) || !Finite(rotation) || glm::length(rotation) < 1e-6f)
            return out;
        btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vec3(ColliderShape::kMinExtent))));
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        probe.setWorldTransform(bullet::Pose(center, glm::normalize(rotation)));
        OverlapCollector collector(&probe, layerMask, hitTriggers);
        // The objects whose broad-phase boxes meet the probe's, as Bullet's
        // contact test finds them. A box at right angles to the probe (a car
        // or an obstacle on the grid) is measured directly; any other shape
        // takes Bullet's general test.
        struct Candidates : btBroadphaseAabbCallback {
            std::vector<btCollisionObject*>& found;
            explicit Candidates(std::vector<btCollisionObject*>& out) : found(out) {}
            bool process(const btBroadphaseProxy* proxy) override {
                found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
                return true;
            }
        };
        candidates.clear();
        Candidates gather(candidates);
        btVector3 lo, hi;
        shape.getAabb(probe.getWorldTransform(), lo, hi);
        broadphase.aabbTest(lo, hi, gather);
        for (btCollisionObject* other : candidates) {
            if (!collector.needsCollision(other->getBroadphaseHandle()))
                continue;
            btScalar depth = 0;
            if (other->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
                bullet::RightAngleDepth(shape, probe.getWorldTransform(),
                                        *static_cast<const btBoxShape*>(other->getCollisionShape()),
                                        other->getWorldTransform(), depth)) {
                if (depth > PhysicsWorld::kContactDepth)
                    if (Entry* e = BodyOf(other)->ColliderAt(-1))
                        collector.found.push_back(e);
                continue;
            }
            world.contactPairTest(&probe, other, collector);
        }
        std::sort(collector.found.begin(), collector.found.end(),
                  [](const Entry* a, const Entry* b) { return a->id < b->id; });
        collector.found.erase(std::unique(collector.found.begin(), collector.found.end()),
                              collector.found.end());
        for (Entry* e : collector.found)
            out.push_back(e->collider);
        return out;
    }
};

PhysicsWorld::PhysicsWorld(Runtime&) : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhysicsStep(float step) {
    impl_->Step(step);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    VELMORA_CHECK(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount, "layer must lie in 0..31");
    if (impl_->layers.Collide(a, b) == collide)
        return;
    impl_->layers.Set(a, b, collide);
    impl_->refilterAll = true;
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    VELMORA_CHECK(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount, "layer must lie in 0..31");
    return impl_->layers.Collide(a, b);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) {
    return impl_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                bool hitTriggers) {
    return impl_->Raycast(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& rotation, uint32_t layerMask, bool hitTriggers) {
    return impl_->OverlapBox(center, halfExtents, rotation, layerMask, hitTriggers);
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync(true);
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->entries.size();
}

void PhysicsWorld::Register(Collider& collider) {
    impl_->Register(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    impl_->Unregister(collider);
}

void PhysicsWorld::OnRigidbodyEnabled(Rigidbody& body) {
    impl_->OnRigidbodyEnabled(body);
}

void PhysicsWorld::OnRigidbodyDisabled(Rigidbody& body) {
    impl_->OnRigidbodyDisabled(body);
}

}  // namespace velmora
