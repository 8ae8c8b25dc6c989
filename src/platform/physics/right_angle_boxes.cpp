/*
 * Finds the contact between two boxes for Bullet, or just the depth of their overlap. NearCallback
 * decides whether a broad-phase pair goes on to Bullet's default callback; CreateFunc builds the
 * algorithm, which takes its manifold on construction, and processCollision then fills that
 * manifold. AxisMap makes the short path possible: once the axes match one to one, the overlap is
 * three interval tests in a's frame. RightAngleDepth does the same arithmetic with no bodies or
 * manifold.
 */
#include "platform/physics/right_angle_boxes.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>

#include <cmath>

namespace velmora::bullet {

namespace {

// Axes closer to a right angle than this are taken as exactly at one.
constexpr btScalar kAligned = 1e-5f;

bool StaticOrKinematic(const btCollisionObjectWrapper* w) {
    return w->getCollisionObject()->isStaticOrKinematicObject();
}

// For each axis j of b, the axis of a it lies along; false when some axis of
// b lies along none. `relative` holds b's axes in a's frame as columns.
bool AxisMap(const btMatrix3x3& relative, int (&along)[3]) {
    // Entry [i][j] is the cosine between a's axis i and b's axis j; its sign is dropped because a
    // box is symmetric. A cosine above 0.99999 allows a tilt of about a quarter of a degree.
    for (int j = 0; j < 3; ++j) {
        along[j] = -1;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(relative[i][j]) > 1 - kAligned)
                along[j] = i;
        if (along[j] < 0)
            return false;
    }
    // Each axis of a must be taken once; a repeat would leave a component of halfB unwritten in
    // processCollision.
    return along[0] != along[1] && along[1] != along[2] && along[0] != along[2];
}

}  // namespace

RightAngleBoxes::RightAngleBoxes(const btCollisionAlgorithmConstructionInfo& info,
                                 const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b) {
    // Asked once, here: when the dispatcher refuses the pair, manifold_ stays null and
    // processCollision returns at once.
    if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject()))
        manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
}

RightAngleBoxes::~RightAngleBoxes() {
    if (manifold_)
        m_dispatcher->releaseManifold(manifold_);
}

void RightAngleBoxes::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                       const btDispatcherInfo& info, btManifoldResult* result) {
    if (!manifold_)
        return;
    // The casts are unchecked, so this algorithm may be registered only for box against box.
    const auto* boxA = static_cast<const btBoxShape*>(a->getCollisionShape());
    const auto* boxB = static_cast<const btBoxShape*>(b->getCollisionShape());
    result->setPersistentManifold(manifold_);
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = b->getWorldTransform();
    btMatrix3x3 toA = poseA.getBasis().transpose();
    int along[3];
    if (!StaticOrKinematic(a) || !StaticOrKinematic(b) || !AxisMap(toA * poseB.getBasis(), along)) {
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_maximumDistanceSquared = BT_LARGE_FLOAT;
        input.m_transformA = poseA;
        input.m_transformB = poseB;
        btBoxBoxDetector detector(boxA, boxB);
        detector.getClosestPoints(input, *result, info.m_debugDraw);
        result->refreshContactPoints();
        return;
    }

    // Both boxes in a's frame, where both are axis-aligned.
    manifold_->clearManifold();
    const btVector3 halfA = boxA->getHalfExtentsWithMargin();
    const btVector3 halfB0 = boxB->getHalfExtentsWithMargin();
    btVector3 halfB;
    // Reorders b's half extents to a's axes: with b turned 90 degrees about y, `along` is {2, 1,
    // 0} and (1, 2, 3) becomes (3, 2, 1).
    for (int j = 0; j < 3; ++j)
        halfB[along[j]] = halfB0[j];
    const btVector3 centreB = toA * (poseB.getOrigin() - poseA.getOrigin());
    int normalAxis = 0;
    btScalar depth[3];
    for (int i = 0; i < 3; ++i) {
        // Half extents 2 and 1 with centres 2.5 apart overlap by 0.5. Boxes that just touch give 0
        // and count as apart; on equal depths the lower axis index wins.
        depth[i] = halfA[i] + halfB[i] - std::fabs(centreB[i]);
        if (depth[i] <= 0)
            return;
        if (depth[i] < depth[normalAxis])
            normalAxis = i;
    }

    // The normal points from b to a; the points lie on b's face inside a.
    const int k = normalAxis;
    const btScalar side = centreB[k] > 0 ? -1 : 1;
    btVector3 normal(0, 0, 0);
    normal[k] = side;
    const btVector3 normalWorld = poseA.getBasis() * normal;
    const int u = (k + 1) % 3;
    const int v = (k + 2) % 3;
    const btScalar uLo = std::fmax(-halfA[u], centreB[u] - halfB[u]);
    const btScalar uHi = std::fmin(halfA[u], centreB[u] + halfB[u]);
    const btScalar vLo = std::fmax(-halfA[v], centreB[v] - halfB[v]);
    const btScalar vHi = std::fmin(halfA[v], centreB[v] + halfB[v]);
    // One point, at the middle of the overlapping face, filled in place in the
    // cleared manifold: these pairs are only read for their points, never
    // solved, so no friction, merging or copies are needed.
    const bool swapped = manifold_->getBody0() != a->getCollisionObject();
    btVector3 onB;  // in a's frame
    // With centreB[k] at 2.5, side -1 and half extents 2 and 1, onB[k] is 1.5 and onA[k] comes to
    // 2, which is a's own face.
    onB[k] = centreB[k] + side * halfB[k];
    onB[u] = (uLo + uHi) / 2;
    onB[v] = (vLo + vHi) / 2;
    btVector3 onA = onB;
    onA[k] -= side * depth[k];
    const btVector3 worldA = poseA * onA;
    const btVector3 worldB = poseA * onB;
    manifold_->setNumContacts(1);
    btManifoldPoint& point = manifold_->getContactPoint(0);
    // The wrappers can arrive in the opposite order to the manifold's bodies. Points A and B
    // follow the manifold, and the normal must point from its second body to its first, hence the
    // sign change.
    if (swapped) {
        point.m_localPointA = poseB.invXform(worldB);
        point.m_localPointB = onA;
        point.m_positionWorldOnA = worldB;
        point.m_positionWorldOnB = worldA;
        point.m_normalWorldOnB = -normalWorld;
    } else {
        point.m_localPointA = onA;
        point.m_localPointB = poseB.invXform(worldB);
        point.m_positionWorldOnA = worldA;
        point.m_positionWorldOnB = worldB;
        point.m_normalWorldOnB = normalWorld;
    }
    point.m_distance1 = -depth[k];
    point.m_partId0 = point.m_partId1 = -1;
    point.m_index0 = point.m_index1 = -1;
    point.m_userPersistentData = nullptr;
    point.m_contactPointFlags = 0;
    point.m_appliedImpulse = 0;
    point.m_lifeTime = 0;
}

bool RightAngleDepth(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                     const btTransform& poseB, btScalar& depth) {
    const btMatrix3x3 toA = poseA.getBasis().transpose();
    int along[3];
    if (!AxisMap(toA * poseB.getBasis(), along))
        return false;
    const btVector3 halfA = a.getHalfExtentsWithMargin();
    const btVector3 halfB0 = b.getHalfExtentsWithMargin();
    const btVector3 centreB = toA * (poseB.getOrigin() - poseA.getOrigin());
    btScalar least = BT_LARGE_FLOAT;
    // There is no early exit: a separated axis gives a negative value and the lowest one is kept.
    // Half extents of 1 and 1 with centres 3 apart give -1.
    for (int j = 0; j < 3; ++j) {
        const int i = along[j];
        least = std::fmin(least, halfA[i] + halfB0[j] - std::fabs(centreB[i]));
    }
    depth = least;
    return true;
}

btCollisionAlgorithm* RightAngleBoxes::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    // The memory comes from the dispatcher, hence placement new; Bullet calls the destructor
    // itself and hands the block back to the dispatcher.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RightAngleBoxes));
    return new (memory) RightAngleBoxes(info, a, b);
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject() &&
        !TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax, pair.m_pProxy1->m_aabbMin,
                              pair.m_pProxy1->m_aabbMax))
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace velmora::bullet
