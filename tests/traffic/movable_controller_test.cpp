#include <cmath>

#include "level/stored_keys.h"
#include "platform/core/runtime.h"
#include "platform/physics/collision.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/game_ui_controller.h"
#include "traffic_fixture.h"

namespace velmora::testing {
namespace {

using Stage = MovableController::FinishStage;

class MovableTest : public TrafficFixture {
  protected:
    MovableTest() { SetLevel({6, 8}); }

    // A contact as the physics world reports it to `car`, with `other`'s collider.
    void Touch(MovableController& car, GameObject& other) {
        Collision c;
        c.collider = other.GetComponent<Collider>();
        c.gameObject = &other;
        car.OnCollisionEnter(c);
    }

    GameObject& Wall() {
        GameObject* wall = runtime->CreateObject("Wall");
        wall->AddComponent<BoxCollider>();
        wall->transform().SetPosition(Vec3(100, 0, 100));
        return *wall;
    }
};

// ---------------------------------------------------------------------------
// The move request.
// ---------------------------------------------------------------------------

struct AxisCase {
    int angle;
    Vec2 delta;
    Vec3 direction;
    bool backwards;
};

class TryMoveAxis : public MovableTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(TryMoveAxis, PicksAxisFromAngleAndDirectionFromDragSign) {
    const AxisCase& c = GetParam();
    MovableController& car = AddCar("car", {2, 3}, c.angle);
    car.TryMove(c.delta);
    EXPECT_TRUE(car.isMoving);
    EXPECT_EQ(car.speed, 0.0f);
    EXPECT_EQ(car.movementDirection, c.direction) << "angle " << c.angle;
    EXPECT_EQ(car.isMovingBackwards, c.backwards) << "angle " << c.angle;
}

// A finger moving right gives a negative delta.x, moving up a negative delta.y.
INSTANTIATE_TEST_SUITE_P(
    AnglesAndDrags, TryMoveAxis,
    ::testing::Values(
        // Along the board: only delta.y counts.
        AxisCase{0, {80, -60}, {0, 0, 1}, false}, AxisCase{0, {-80, 60}, {0, 0, -1}, true},
        AxisCase{0, {90, 0}, {0, 0, 1}, false},  // zero component: the positive axis
        AxisCase{180, {0, 60}, {0, 0, -1}, false}, AxisCase{180, {0, -60}, {0, 0, 1}, true},
        AxisCase{-180, {0, 60}, {0, 0, -1}, false},
        // Across the board: only delta.x counts.
        AxisCase{90, {-70, 500}, {1, 0, 0}, false}, AxisCase{90, {70, 0}, {-1, 0, 0}, true},
        AxisCase{90, {0, 70}, {1, 0, 0}, false}, AxisCase{-270, {-70, 0}, {1, 0, 0}, false},
        AxisCase{270, {-70, 0}, {1, 0, 0}, true}, AxisCase{-90, {70, 0}, {-1, 0, 0}, false},
        // Not a multiple of 180: across, whatever its real heading.
        AxisCase{45, {0, -70}, {1, 0, 0}, true}));

TEST_F(MovableTest, PlacementAt45KeepsItsOffsetWithoutCornerCorrection) {
    MovableController& car = AddCar("car", {2, 3}, 45);
    const Vec3 expectedOffset = EulerToQuat(Vec3(0, 45, 0)) * Vec3(0.5f, 0, -1.0f);
    EXPECT_NEAR(glm::distance(car.offset, expectedOffset), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(car.Position(), Vec3(2, 0, 5) + expectedOffset), 0.0f, 1e-5f);
}

TEST_F(MovableTest, MoveLocksAllTouchForHalfASecond) {
    MovableController& car = AddCar("car", {0, 6}, 0);
    MovableController& other = AddCar("car", {3, 6}, 0);
    car.TryMove({0, -80});
    EXPECT_FALSE(UITouchHandler::Enabled);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kBlockTouch), 1);
    EXPECT_EQ(MovableController::Pathcount, 1);

    // A second move inside the lock does not extend it.
    Advance(0.2);
    other.TryMove({0, -80});
    EXPECT_EQ(MovableController::Pathcount, 1);
    Advance(0.27);
    EXPECT_FALSE(UITouchHandler::Enabled);
    Advance(0.05);
    EXPECT_TRUE(UITouchHandler::Enabled);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kBlockTouch), 0);
    EXPECT_EQ(MovableController::Pathcount, 0);
}

TEST_F(MovableTest, TouchComesBackEvenWhenTheMovedCarIsDisabledInTheLock) {
    MovableController& car = AddCar("car", {0, 6}, 0);
    car.TryMove({0, -80});
    Advance(0.2);
    car.Disable();
    Advance(0.35);
    EXPECT_TRUE(UITouchHandler::Enabled);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kBlockTouch), 0);
}

TEST_F(MovableTest, MoveDuringBounceIsRefusedButClearsTheFailFlag) {
    MovableController& car = AddCar("car", {0, 6}, 0);
    car.isCollisionMovement = true;
    GameUIController::isLevelFail = true;
    car.TryMove({0, -80});
    EXPECT_FALSE(GameUIController::isLevelFail);
    EXPECT_FALSE(car.isMoving);
    EXPECT_TRUE(UITouchHandler::Enabled);
    EXPECT_TRUE(Sounds().empty());  // no vibration either
}

TEST_F(MovableTest, CarOnItsExitRouteTakesNoMoreMoves) {
    MovableController& car = AddCar("car", {0, 1}, 0);
    car.TryMove({0, -80});
    car.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    Advance(0.6);
    ASSERT_TRUE(UITouchHandler::Enabled);
    const float speed = car.speed;
    ASSERT_GT(speed, 0.0f);
    car.TryMove({0, 80});
    EXPECT_EQ(car.speed, speed);
    EXPECT_EQ(car.movementDirection, Vec3(0, 0, 1));
    EXPECT_FALSE(car.isMovingBackwards);
    EXPECT_TRUE(UITouchHandler::Enabled);
    EXPECT_EQ(CountLogged("moveing"), 1);
}

TEST_F(MovableTest, ShineRisesAndFallsAndEndsAtZero) {
    MovableController& car = AddCar("car", {0, 6}, 0);
    car.TryMove({0, -80});
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        peak = std::max(peak, car.movableRenderer->propertyBlock().GetVector(MovableController::ALBEDO_ID).x);
    }
    EXPECT_FLOAT_EQ(peak, 0.4f);
    Advance(0.2);
    EXPECT_EQ(car.movableRenderer->propertyBlock().GetVector(MovableController::ALBEDO_ID), Vec4(0));
}

TEST_F(MovableTest, GrayOutOnlyWhenTheValueChanges) {
    MovableController& car = AddCar("car", {0, 6}, 0);
    car.SetInteractable(true);
    Advance(0.5);
    EXPECT_EQ(car.movableRenderer->propertyBlock().GetFloat(MovableController::GRAYSCALE_INTENSITY_ID), 0.0f);
    car.SetInteractable(false);
    EXPECT_FALSE(car.IsInteractable());
    Advance(0.5);
    EXPECT_NEAR(car.movableRenderer->propertyBlock().GetFloat(MovableController::GRAYSCALE_INTENSITY_ID),
                0.5f, 0.02f);
    Advance(0.6);
    EXPECT_GE(car.movableRenderer->propertyBlock().GetFloat(MovableController::GRAYSCALE_INTENSITY_ID), 1.0f);
}

// ---------------------------------------------------------------------------
// Contacts and the bounce.
// ---------------------------------------------------------------------------

struct SnapCase {
    float beforeRounding;  // along the perpendicular axis, from the cell grid
    float snapped;
};

TEST_F(MovableTest, SnapRoundsHalvesToEven) {
    const SnapCase cases[] = {{2.5f, 2.0f}, {3.5f, 4.0f}, {2.4f, 2.0f}, {-0.5f, 0.0f}};
    for (const SnapCase& c : cases) {
        MovableController& car = AddCar("car", {0, 6}, 90);  // moves along x; z is snapped as it stands
        car.TryMove({-80, 0});
        car.SetPosition(Vec3(3.0f + car.offset.x, 0, c.beforeRounding + car.offset.z));
        Touch(car, Wall());
        EXPECT_FLOAT_EQ(car.Position().z - car.offset.z, c.snapped) << c.beforeRounding;
        car.Disable();
    }
}

TEST_F(MovableTest, SnapTakesAThirdOfACellOffTheDirectionOfTravel) {
    // Less than 5/6 of a cell past a cell goes back to it; more goes on to the next.
    const SnapCase cases[] = {{0.8f, 0.0f}, {0.82f, 0.0f}, {0.85f, 1.0f}, {0.3f, 0.0f}};
    for (const SnapCase& c : cases) {
        MovableController& car = AddCar("car", {2, 6}, 0);
        car.TryMove({0, -80});  // +z
        const Vec3 home = car.Position();
        car.SetPosition(home + Vec3(0, 0, c.beforeRounding));
        Touch(car, Wall());
        Advance(0.3);  // the bounce ends where the snap put the car
        EXPECT_NEAR(car.Position().z, home.z + c.snapped, 1e-5f) << c.beforeRounding;
        car.Disable();
    }
}

// A piece still popping in is small, so the contact comes late: the car is most
// of a cell into the piece's cells, or has turned round meanwhile and the piece
// touches it from behind. It settles on the last cell that clears the piece
// (for a car that is moving too, the cell its own snap puts it on), never on it
// nor past it; against a wall the rounding alone decides.
TEST_F(MovableTest, ALateContactSettlesTheCarOffTheCellsOfWhatItHit) {
    MovableController& mover = AddCar("car", {2, 6}, 0);  // rows 6-7, z 0..2
    MovableController& van = AddCar("van", {4, 1}, 0);
    ObstacleController& cone = AddObstacle("cone", {2, 3}, 0);  // row 3, z 4..5
    struct Case {
        const char* what;
        GameObject* other;
        float drag;     // delta.y of the swipe: negative drives up the board (+z)
        float settled;  // cells from home
        bool vanMoves = false;
    } cases[] = {{"cone ahead", &cone.gameObject(), -80, 2},
                 {"van ahead", &van.gameObject(), -80, 2},
                 {"cone behind, turned round", &cone.gameObject(), 80, 2},
                 {"wall", &Wall(), -80, 3},
                 {"van ahead, just driving off", &van.gameObject(), -80, 2, true}};
    const Vec3 home = mover.Position();
    for (const Case& c : cases) {
        // The van stands in the cone's column, rows 1-3, for its turn.
        van.SetPosition(c.other == &van.gameObject() ? cone.Position() + Vec3(0, 0, 1) : Vec3(40, 0, 40));
        if (c.vanMoves) {
            van.TryMove({0, -80});
            van.SetPosition(van.Position() + Vec3(0, 0, 0.1f));
        }
        mover.TryMove({0, c.drag});
        mover.SetPosition(home + Vec3(0, 0, 2.9f));
        Touch(mover, *c.other);
        Advance(0.3);
        EXPECT_NEAR(mover.Position().z, home.z + c.settled, 1e-5f) << c.what;
        mover.SetPosition(home);
    }
}

// Popping in, pieces swell past full size for a moment and neighbours overlap:
// that contact starts while both stand, and none starts again when one of them
// drives on into the other while they still overlap. It is blocked all the same.
TEST_F(MovableTest, ACarDrivingIntoAPieceItAlreadyTouchesIsBlocked) {
    MovableController& van = AddCar("van", {0, 3}, 180);              // rows 1-3
    MovableController& car = AddCar("car", {0, 4}, 0);                // rows 4-5, right behind it
    ObstacleController& barrier = AddObstacle("barrier", {4, 3}, 0);  // rows 3-4
    MovableController& other = AddCar("van", {4, 5}, 0);              // rows 5-7
    for (Transform* t : {&van.transform(), &car.transform(), &barrier.transform(), &other.transform()})
        t->SetLocalScale(Vec3(1.05f));
    Frames(2);
    const Vec3 home = car.Position(), otherHome = other.Position();
    car.TryMove({0, -80});  // +z, into the van
    other.TryMove({0, -80});
    Advance(0.5);
    EXPECT_NEAR(glm::distance(car.Position(), home), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(other.Position(), otherHome), 0.0f, 1e-5f);
    EXPECT_FALSE(car.isMoving);
    EXPECT_EQ(CountSound("HornShort"), 1) << ::testing::PrintToString(Sounds());
    EXPECT_EQ(CountSound("ObstacleHit"), 1);
}

TEST_F(MovableTest, BounceLurchesTowardsTheBlockerAndSettlesHome) {
    MovableController& car = AddCar("car", {2, 6}, 0);
    car.TryMove({0, -80});
    const Vec3 home = car.Position();
    car.SetPosition(home + Vec3(0, 0, 0.4f));
    Touch(car, Wall());
    EXPECT_TRUE(car.isCollisionMovement);
    EXPECT_TRUE(car.isMoving);
    EXPECT_EQ(CountSound("HornShort"), 1);

    float furthest = 0;
    double settledAt = -1;
    const double start = runtime->time().time();
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        furthest = std::max(furthest, car.Position().z - home.z);
        if (!car.isCollisionMovement && settledAt < 0)
            settledAt = runtime->time().time() - start;
        EXPECT_FALSE(car.isMoving) << "isMoving ends one physics step after the contact";
    }
    EXPECT_NEAR(furthest, 0.3f, 0.06f);
    EXPECT_GE(settledAt, 0.15 - 1e-6);
    EXPECT_LE(settledAt, 0.15 + 2.0 / 60 + 1e-6);
    EXPECT_EQ(car.Position(), home);
}

TEST_F(MovableTest, SecondContactDuringTheBounceTiltsTheOtherButDoesNotBounceAgain) {
    MovableController& mover = AddCar("car", {2, 6}, 0);
    MovableController& standing = AddCar("car", {4, 7}, 0);
    mover.TryMove({0, -80});
    Touch(mover, Wall());
    Frames(1);
    mover.isMoving = true;  // a contact arriving in the same step as the first
    Touch(mover, standing.gameObject());
    EXPECT_TRUE(standing.IsTilting());
    EXPECT_EQ(CountSound("HornShort"), 1);
}

TEST_F(MovableTest, MovingCarsDoNotTiltEachOther) {
    MovableController& a = AddCar("car", {2, 6}, 0);
    MovableController& b = AddCar("car", {2, 3}, 180);
    a.TryMove({0, -80});
    b.TryMove({0, 80});
    Touch(a, b.gameObject());
    Touch(b, a.gameObject());
    EXPECT_FALSE(a.IsTilting());
    EXPECT_FALSE(b.IsTilting());
    EXPECT_TRUE(a.isCollisionMovement);
    EXPECT_TRUE(b.isCollisionMovement);
}

TEST_F(MovableTest, FinishingOrStandingCarsIgnoreContacts) {
    MovableController& standing = AddCar("car", {2, 6}, 0);
    MovableController& other = AddCar("car", {4, 7}, 0);
    Touch(standing, other.gameObject());
    EXPECT_FALSE(other.IsTilting());
    EXPECT_FALSE(standing.isCollisionMovement);

    MovableController& leaving = AddCar("car", {0, 1}, 0);
    leaving.TryMove({0, -80});
    leaving.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    ASSERT_TRUE(leaving.IsFinishing());
    Touch(leaving, other.gameObject());
    EXPECT_FALSE(other.IsTilting());
    EXPECT_FALSE(leaving.isCollisionMovement);
    EXPECT_EQ(CountSound("HornShort"), 0) << ::testing::PrintToString(Sounds());
}

TEST_F(MovableTest, TriggerDuringTheBounceOrAfterFinishingChangesNothing) {
    MovableController& car = AddCar("car", {2, 6}, 0);
    car.TryMove({0, -80});
    Touch(car, Wall());
    car.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    EXPECT_FALSE(car.IsFinishing());
    EXPECT_EQ(car.Road(), nullptr);
    Advance(0.3);
    EXPECT_FALSE(car.isCollisionMovement);

    MovableController& leaving = AddCar("car", {0, 1}, 0);
    leaving.TryMove({0, -80});
    leaving.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    leaving.OnTriggerEnter(*rightRoad->gameObject().GetComponent<Collider>());
    EXPECT_EQ(leaving.Road(), topRoad);
    EXPECT_EQ(leaving.PathStr, "TopRoad");
}

// The full exchange through the physics world: a car drives into a standing car.
TEST_F(MovableTest, BlockedCarSettlesOnTheLastFreeCellAndTheHitCarTilts) {
    // Rows count from the top of the 8-row grid; a car at angle 0 covers its row and the one below.
    MovableController& mover = AddCar("car", {2, 6}, 0);     // rows 6-7, z 0..2
    MovableController& blocker = AddCar("van", {2, 1}, 0);   // rows 1-3, z 4..7
    const Vec3 lastFree = mover.Position() + Vec3(0, 0, 2);  // rows 4-5, z 2..4
    mover.TryMove({0, -80});
    bool tilted = false;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        tilted = tilted || blocker.IsTilting();
    }
    EXPECT_TRUE(tilted);
    EXPECT_FALSE(blocker.IsTilting());
    EXPECT_EQ(blocker.collidablePart->localEulerAngles(), Vec3(0, 90, 0));
    EXPECT_FALSE(mover.isMoving);
    EXPECT_FALSE(mover.isCollisionMovement);
    EXPECT_NEAR(glm::distance(mover.Position(), lastFree), 0.0f, 1e-5f);
}

// ---------------------------------------------------------------------------
// The tilt of a standing car.
// ---------------------------------------------------------------------------

TEST_F(MovableTest, StandingCarTiltsThroughTheTableAndComesBackToRest) {
    MovableController& car = AddCar("car", {2, 6}, 0);
    car.Collide(Vec3(0, 0, 1));
    EXPECT_TRUE(car.IsTilting());
    // First row: the rotation by (yaw + 90) of (1, 0, 0) * 8, plus the body's yaw of 90.
    Advance(1.0 / 60 + 0.08);
    const Vec3 first = EulerToQuat(Vec3(0, 90, 0)) * Vec3(1, 0, 0) * 8.0f + Vec3(0, 90, 0);
    const Vec3 angles = car.collidablePart->localEulerAngles();
    EXPECT_NEAR(DeltaAngle(angles.x, first.x), 0.0f, 0.5f);
    EXPECT_NEAR(DeltaAngle(angles.z, first.z), 0.0f, 0.5f);
    Advance(0.4);
    EXPECT_FALSE(car.IsTilting());
    EXPECT_EQ(car.collidablePart->localEulerAngles(), Vec3(0, 90, 0));
}

TEST_F(MovableTest, EmptyTableSetsAndClearsTheTiltAtOnce) {
    config.collisionData.clear();
    MovableController& car = AddCar("car", {2, 7}, 90);
    car.Collide(Vec3(1, 0, 0));
    EXPECT_FALSE(car.IsTilting());
    EXPECT_EQ(car.collidablePart->localEulerAngles(), Vec3(0, 90, 0));
}

TEST_F(MovableTest, DisableMidTiltLeavesTheBodyAtRest) {
    MovableController& car = AddCar("car", {2, 6}, 0);
    car.Collide(Vec3(1, 0, 0));
    Advance(0.05);
    car.Disable();
    EXPECT_FALSE(car.IsTilting());
    EXPECT_EQ(car.collidablePart->localEulerAngles(), Vec3(0, 90, 0));
}

// ---------------------------------------------------------------------------
// Turns and holding back.
// ---------------------------------------------------------------------------

// Frames until `running` turns false, counting game time.
double RunUntilDone(RuntimeFixture& fixture, Runtime& rt, const std::function<bool()>& running) {
    const double start = rt.time().time();
    while (running())
        rt.Frame(1.0f / 60.0f);
    (void)fixture;
    return rt.time().time() - start;
}

TEST_F(MovableTest, QuarterTurnAtSpeedTenTakesItsQuarterCircumference) {
    MovableController& car = AddCar("car", {2, 6}, 0);
    car.speed = 10;
    const Vec3 start = car.Position();
    RoutineHandle turn = car.StartRoutine(car.MoveInCircle());
    const double took = RunUntilDone(*this, *runtime, [&] { return car.IsRunning(turn); });
    // Ends on the first frame at or past 0.3926991 s (the first frame already counts).
    EXPECT_GE(took + 1.0 / 60, 0.3926991 - 1e-4);
    EXPECT_LT(took, 0.3926991 + 1e-4);
    EXPECT_NEAR(glm::distance(car.Position(), start + Vec3(2.5f, 0, 2.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(car.Euler().y, 90.0f, 1e-3f);
}

TEST_F(MovableTest, ReverseTurnIsTwoPhasesOfAQuarterSpeedOverFourHundred) {
    MovableController& car = AddCar("car", {2, 6}, 0);
    car.speed = 10;  // two phases of 0.025 s each
    const Vec3 start = car.Position();
    std::vector<float> yaws;
    RoutineHandle turn = car.StartRoutine(car.BeckwardsCircle());
    int frames = 1;
    yaws.push_back(car.Euler().y);
    while (car.IsRunning(turn)) {
        Frames(1);
        ++frames;
        yaws.push_back(car.Euler().y);
    }
    EXPECT_EQ(frames, 4);  // 2 frames of 1/60 s cover each 0.025 s phase
    EXPECT_NEAR(DeltaAngle(0, yaws[1]), -45.0f, 1e-3f);
    EXPECT_NEAR(DeltaAngle(0, car.Euler().y), -90.0f, 1e-3f);
    // d = v^2 / 800 and r = 4 d / pi: the car ends 0.414 r back and 0.414 r to its left.
    const float r = 4.0f * (100.0f / 800.0f) / glm::pi<float>();
    const float k = (std::sqrt(2.0f) - 1.0f) * r;
    EXPECT_NEAR(glm::distance(car.Position(), start + Vec3(-k, 0, -k)), 0.0f, 1e-4f);
}

TEST_F(MovableTest, HoldsBackWhileAnotherExitingCarIsClose) {
    MovableController& ahead = AddCar("car", {0, 1}, 0);
    MovableController& behind = AddCar("car", {1, 1}, 0);
    ahead.TryMove({0, -80});
    ahead.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    behind.TryMove({0, -80});
    behind.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    // The second sees the first close ahead of it on the way to the top road's end point.
    EXPECT_TRUE(behind.IsWaitingForOtherCarToPass());
    EXPECT_FALSE(ahead.IsWaitingForOtherCarToPass());
    EXPECT_EQ(behind.finishSnap.stage, Stage::WAITING);
    const Vec3 heldAt = behind.Position();
    Advance(0.1);
    EXPECT_GT(behind.collidablePart->localPosition().z, 0.1f);  // the nudge forwards
    Advance(0.3);
    EXPECT_EQ(behind.Position(), heldAt);
    EXPECT_GE(CountSound("HornShort"), 1);
    Advance(3.0);
    EXPECT_FALSE(behind.IsWaitingForOtherCarToPass());
    EXPECT_NE(behind.finishSnap.stage, Stage::WAITING);
    EXPECT_TRUE(Logged("mvoeable close" + std::string("Body")));
}

TEST_F(MovableTest, RestoredCarResumesTheSavedLeg) {
    MovableController& car = AddCar("car", {0, 1}, 0);
    car.TryMove({0, -80});
    car.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    Advance(0.05);
    MovableController::State state = car.CreateState();
    state.finishSnap.stage = Stage::FINISHING;
    state.finishSnap.position = Vec3(3, 0, 10.5f);
    state.finishSnap.euler = Vec3(0, 90, 0);
    car.Disable();
    car.PathStr.reset();  // as a car fresh from the pool
    car.gameObject().SetActive(true);
    car.Init(state, car.Data());
    EXPECT_EQ(car.Road(), nullptr);
    EXPECT_EQ(car.PathStr, std::optional<std::string>("TopRoad"));
    // From the saved position straight towards the top road's end point (8, 10.5).
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(car.Position().x, 3.0f);
        EXPECT_NEAR(car.Position().z, 10.5f, 1e-5f);
        Frames(1);
    }
    EXPECT_GT(car.Position().x, 3.5f);
    // Then on along the top road's corners, not out at its end point as a route without its road would.
    bool turnedTheCorner = false;
    for (int i = 0; i < 600 && car.gameObject().activeSelf() && !turnedTheCorner; ++i) {
        Frames(1);
        turnedTheCorner = car.finishSnap.stage == Stage::ROTATING2;
    }
    EXPECT_TRUE(turnedTheCorner);
}

TEST_F(MovableTest, ARestoredCarWaitingBehindAnExitingOneHoldsBackWithoutItsRoad) {
    MovableController& ahead = AddCar("car", {0, 1}, 0);
    MovableController& behind = AddCar("car", {1, 1}, 0);
    behind.TryMove({0, -80});
    behind.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    // Saved as it entered the road, before its first leg.
    MovableController::State state = behind.CreateState();
    state.finishSnap.stage = Stage::WAITING;
    behind.Disable();

    ahead.TryMove({0, -80});
    ahead.OnTriggerEnter(*topRoad->gameObject().GetComponent<Collider>());
    behind.gameObject().SetActive(true);
    behind.Init(state, behind.Data());
    ASSERT_EQ(behind.Road(), nullptr);
    Frames(1);
    EXPECT_TRUE(behind.IsWaitingForOtherCarToPass()) << "the saved finish stands in for the road";
    Advance(3.0);
    EXPECT_FALSE(behind.IsWaitingForOtherCarToPass());
    EXPECT_NE(behind.finishSnap.stage, Stage::WAITING);
}

}  // namespace
}  // namespace velmora::testing
