#pragma once
// Box against box for the physics world's dispatcher. Two static or kinematic
// boxes whose axes meet at right angles (cars and obstacles on a grid) overlap
// exactly when their extents overlap on the shared axes, so their contact is
// worked out directly: the shallowest axis is the normal and the middle of
// the overlapping face is the one point. Every other pair, and every pair with
// a dynamic body, goes through Bullet's general box-box test.

#include <btBulletCollisionCommon.h>

namespace velmora::bullet {

class RightAngleBoxes : public btActivatingCollisionAlgorithm {
  public:
    RightAngleBoxes(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                    const btCollisionObjectWrapper* b);
    ~RightAngleBoxes() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_)
            manifolds.push_back(manifold_);
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
    };

  private:
    btPersistentManifold* manifold_ = nullptr;
};

// How deep two boxes whose axes meet at right angles overlap: the least
// overlap of their extents along the shared axes, zero or less when they are
// apart. False, with `depth` untouched, when their axes do not meet at right
// angles.
bool RightAngleDepth(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                     const btTransform& poseB, btScalar& depth);

// Whether the pair's current broad-phase boxes still overlap. Bullet keeps a
// pair listed for some steps after its boxes part; such a pair of static or
// kinematic objects cannot touch and is skipped before the narrow phase.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

}  // namespace velmora::bullet
