#include "platform/physics/collision.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "traffic/obstacle_collision_animation.h"
#include "traffic/obstacle_collision_particle.h"
#include "traffic_fixture.h"

namespace velmora::testing {
namespace {

class ObstacleTest : public TrafficFixture {
  protected:
    ObstacleTest() { SetLevel({6, 8}); }

    std::vector<std::string> Triggers(ObstacleController& o) {
        return o.gameObject().GetComponent<Animator>()->triggerLog();
    }
};

struct HitCase {
    int yaw;
    Vec3 direction;  // of the moving car
    const char* trigger;
    float xRotation, zRotation;  // of the tilt
};

class ObstacleHit : public ObstacleTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ObstacleHit, PicksTheTriggerOfTheSideHitAndTiltsAwayFromTheCar) {
    const HitCase& c = GetParam();
    ObstacleController& cone = AddObstacle("cone", {2, 3}, c.yaw);
    cone.Collide(c.direction);
    EXPECT_TRUE(cone.IsTilting());
    ASSERT_EQ(Triggers(cone).size(), 1u);
    EXPECT_EQ(Triggers(cone)[0], c.trigger) << "yaw " << c.yaw;

    // The end of the first row: Q (yaw + 180) * (x, 0, z) * offset, with no yaw of its own.
    Advance(1.0 / 60 + 0.08);
    const Vec3 expected = EulerToQuat(Vec3(0, static_cast<float>(c.yaw) + 180.0f, 0)) *
                          Vec3(c.xRotation, 0, c.zRotation) * 8.0f;
    const Vec3 angles = cone.collidablePart->localEulerAngles();
    EXPECT_NEAR(DeltaAngle(angles.x, expected.x), 0.0f, 0.2f) << "yaw " << c.yaw;
    EXPECT_NEAR(DeltaAngle(angles.z, expected.z), 0.0f, 0.2f) << "yaw " << c.yaw;
    Advance(0.4);
    EXPECT_FALSE(cone.IsTilting());
    EXPECT_EQ(cone.collidablePart->localEulerAngles(), Vec3(0));
}

// Hit angle p: +x 90, -x 270, +z 0, -z 180. a = +1 at yaw 90/270, b = +1 at yaw 0/180.
// The trigger follows p - yaw: 0 gives 180 Degrees, 90 gives 90, 180 plain, 270 gives 270.
INSTANTIATE_TEST_SUITE_P(YawsAndDirections, ObstacleHit,
                         ::testing::Values(HitCase{0, {0, 0, 1}, "Collided 180 Degrees Trigger", -1, 0},
                                           HitCase{0, {1, 0, 0}, "Collided 90 Degrees Trigger", 0, 1},
                                           HitCase{0, {0, 0, -1}, "Collided Trigger", 1, 0},
                                           HitCase{0, {-1, 0, 0}, "Collided 270 Degrees Trigger", 0, -1},
                                           HitCase{90, {-1, 0, 0}, "Collided Trigger", 0, 1},
                                           HitCase{90, {1, 0, 0}, "Collided 180 Degrees Trigger", 0, -1},
                                           HitCase{180, {0, 0, -1}, "Collided 180 Degrees Trigger", 1, 0},
                                           HitCase{270, {0, 0, 1}, "Collided 90 Degrees Trigger", 1, 0},
                                           HitCase{-90, {0, 0, 1}, "Collided 90 Degrees Trigger", 1, 0}));

TEST_F(ObstacleTest, ParticleTurnsTowardsTheHit) {
    ObstacleController& barrier = AddObstacle("barrier", {2, 3}, 0);
    auto* particle = barrier.gameObject().GetComponent<ObstacleCollisionParticle>();
    barrier.Collide(Vec3(-1, 0, 0));
    EXPECT_NEAR(particle->particle->transform().eulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(particle->particle->playCount(), 1);
}

TEST_F(ObstacleTest, ObstacleWithoutAnimationOrParticleStillTilts) {
    ObstacleController& cone = AddObstacle("cone", {2, 3}, 0);
    cone.collisionAnimation = nullptr;
    cone.collisionParticle = nullptr;
    cone.Collide(Vec3(0, 0, 1));
    Advance(0.1);
    EXPECT_TRUE(cone.IsTilting());
    EXPECT_NE(cone.collidablePart->localEulerAngles(), Vec3(0));
}

// As the level's end hides the obstacles: deactivated mid-tilt, then disabled for the pool.
TEST_F(ObstacleTest, AnObstacleReturnedToItsPoolMidTiltComesBackUpright) {
    ObstacleController& cone = AddObstacle("cone", {2, 3}, 0);
    cone.Collide(Vec3(0, 0, 1));
    Advance(0.1);
    ASSERT_NE(cone.collidablePart->localEulerAngles(), Vec3(0));
    cone.gameObject().SetActive(false);
    cone.Disable();
    EXPECT_EQ(cone.collidablePart->localEulerAngles(), Vec3(0));
    EXPECT_FALSE(cone.IsTilting());

    cone.gameObject().SetActive(true);
    cone.Collide(Vec3(0, 0, 1));
    Advance(1);
    EXPECT_EQ(cone.collidablePart->localEulerAngles(), Vec3(0)) << "the next tilt comes back to rest";
}

TEST_F(ObstacleTest, CarHittingATiltingObstacleGivesNoSecondReaction) {
    ObstacleController& cone = AddObstacle("cone", {2, 1}, 0);
    cone.Collide(Vec3(0, 0, 1));
    MovableController& car = AddCar("car", {2, 6}, 0);
    car.TryMove({0, -80});
    Collision c;
    c.collider = cone.gameObject().GetComponent<Collider>();
    c.gameObject = &cone.gameObject();
    car.OnCollisionEnter(c);
    EXPECT_EQ(Triggers(cone).size(), 1u);
    EXPECT_EQ(CountSound("ObstacleHit"), 1);  // the car still bounces, with the obstacle sound
    EXPECT_TRUE(car.isCollisionMovement);
}

// Full speed (18 units/s, 0.36 a physics step) against the thinnest pieces, the
// cone and a barrier across the car's way: the car never steps through.
TEST_F(ObstacleTest, CarAtFullSpeedCannotPassThroughAPiece) {
    SetLevel({4, 16});
    for (int angle : {0, 90}) {
        ObstacleController& piece =
            angle == 0 ? AddObstacle("cone", {1, 0}, 0) : AddObstacle("barrier", {2, 0}, 90);
        MovableController& car = AddCar("car", {1, 14}, 0);
        car.TryMove({0, -80});
        Advance(1.5);
        EXPECT_FALSE(car.IsFinishing()) << "angle " << angle;
        EXPECT_FALSE(car.isMoving);
        // Settled on rows 1-2, right below the piece on row 0.
        EXPECT_NEAR(car.Position().z, 14.0f, 1e-5f) << "angle " << angle;
        car.Disable();
        piece.gameObject().SetActive(false);
    }
}

TEST_F(ObstacleTest, PiecesOnNeighbouringCellsDoNotTouch) {
    ObstacleController& a = AddObstacle("barrier", {0, 2}, 0);
    ObstacleController& b = AddObstacle("cone", {1, 2}, 0);
    MovableController& car = AddCar("car", {0, 4}, 0);   // right below the barrier
    MovableController& side = AddCar("van", {1, 3}, 0);  // right below the cone, beside both
    auto& physics = runtime->Get<PhysicsWorld>();
    for (Component* piece : std::initializer_list<Component*>{&a, &b, &car, &side}) {
        auto* box = piece->gameObject().GetComponent<BoxCollider>();
        // A little larger than the collider: exactly touching neighbours would overlap it.
        const auto hits = physics.OverlapBox(piece->transform().position() + box->center(),
                                             box->size() * 0.5f + Vec3(0.02f), piece->transform().rotation());
        EXPECT_EQ(hits.size(), 1u) << piece->gameObject().name() << " touches a neighbour";
    }
}

// ---------------------------------------------------------------------------
// The moving part.
// ---------------------------------------------------------------------------

TEST_F(ObstacleTest, MovingPartCyclesThroughItsSteps) {
    ObstacleController& gate = AddObstacle("gatebarrier", {2, 3}, 0, "snow");
    ASSERT_TRUE(gate.isMoving);
    ASSERT_EQ(gate.movementData.size(), 4u);
    // Step 0 lifts the boom and opens the way at once.
    EXPECT_FALSE(gate.blockingCollider->enabled());
    Advance(0.45);
    EXPECT_NEAR(gate.movablePart->localPosition().y, gate.movementData[0].position.y, 1e-4f);
    // Steps 0 and 1 take 2.4 s and a frame each; then it closes.
    Advance(2.2);
    EXPECT_TRUE(gate.blockingCollider->enabled());
    Advance(3.0);
    EXPECT_FALSE(gate.blockingCollider->enabled());  // round again
}

TEST_F(ObstacleTest, MovingPartWaitsWhileACarStandsInItsBox) {
    ObstacleController& gate = AddObstacle("gatebarrier", {2, 3}, 0);  // rows 3-4 of column 2
    Advance(0.5);
    ASSERT_FALSE(gate.blockingCollider->enabled());
    MovableController& car = AddCar("car", {2, 3}, 0);  // parked right under the boom
    Advance(2.5);
    EXPECT_FALSE(gate.blockingCollider->enabled()) << "it would close onto the car";
    EXPECT_NE(gate.movablePart->localPosition(), gate.movementData[2].position);
    car.SetPosition(car.Position() + Vec3(3, 0, 0));
    Advance(0.12);
    EXPECT_TRUE(gate.blockingCollider->enabled());
}

TEST_F(ObstacleTest, IsMovingWithNoStepsStartsNoCycle) {
    ObstacleController& cone = AddObstacle("cone", {2, 3}, 0);
    GameObject* part = runtime->CreateObject("Part", &cone.transform());
    cone.isMoving = true;
    cone.movablePart = &part->transform();
    cone.Init(cone.Data());
    Advance(1.0);
    EXPECT_EQ(part->transform().localPosition(), Vec3(0));
}

TEST_F(ObstacleTest, DisableStopsTheCycleAndTheTilt) {
    ObstacleController& gate = AddObstacle("gatebarrier", {2, 3}, 0);
    gate.Collide(Vec3(1, 0, 0));
    gate.Disable();
    EXPECT_FALSE(gate.IsTilting());
    const bool blocking = gate.blockingCollider->enabled();
    Advance(5.0);
    EXPECT_EQ(gate.blockingCollider->enabled(), blocking);
    EXPECT_TRUE(gate.gameObject().activeSelf());
}

}  // namespace
}  // namespace velmora::testing
