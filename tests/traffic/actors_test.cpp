/*
 * Drives pedestrians, the gate, the win coin and tappable scenery through scripted game time and
 * checks their flags, logs, sounds and child objects. The tests share one pattern: build an actor,
 * step whole frames, then call a handler such as OnTriggerEnter or Tap directly, so that the
 * moment of the event is exact; a few let the physics world deliver it instead. Outcomes are read
 * largely from statics and stored prefs, so a test that wants to see a flag raised a second time
 * has to clear it in between. Cool-downs are checked by stepping to just short of the limit and
 * then just past it.
 */
#include "level/stored_keys.h"
#include "platform/kit/random.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collision.h"
#include "platform/render/animator.h"
#include "platform/ui/canvas.h"
#include "presentation/game_ui_controller.h"
#include "traffic/arrow_sign.h"
#include "traffic/building_sign.h"
#include "traffic/coin.h"
#include "traffic/detectcar.h"
#include "traffic/move_effect.h"
#include "traffic/ping_pong_movement.h"
#include "traffic/traffic_light.h"
#include "traffic/trigger_example.h"
#include "traffic_fixture.h"

namespace velmora::testing {
namespace {

class ActorsTest : public TrafficFixture {
  protected:
    ActorsTest() { SetLevel({6, 8}); }

    // The template lookup is dereferenced unchecked, so `name` has to be a registered template.
    // The position is set after instantiation but before any frame is stepped.
    GameObject& Spawn(const std::string& name, const Vec3& at = Vec3(0)) {
        GameObject* object = runtime->Instantiate(*content::FindTemplate(name));
        object->transform().SetPosition(at);
        return *object;
    }
};

// ---------------------------------------------------------------------------
// Pedestrians.
// ---------------------------------------------------------------------------

class PedestrianTest : public ActorsTest {
  protected:
    PedestrianTest() {
        GameObject& parent = *runtime->CreateObject("People");
        person = &content::AddPedestrian(parent, Vec3(-6, 0, 3), Vec3(-1, 0, 3));
        capsule = person->GetComponent<CapsuleCollider>();
        detector = person->GetComponent<Detectcar>();
        // One frame runs before each test body, so the pedestrian's clock is already 1/60 s ahead
        // of the times the tests add up.
        Frames(1);
    }
    // The trigger entry the physics world reports when `car` runs into the pedestrian.
    void Hit(MovableController& car) { detector->OnTriggerEnter(*car.gameObject().GetComponent<Collider>()); }

    GameObject* person = nullptr;
    CapsuleCollider* capsule = nullptr;
    Detectcar* detector = nullptr;
};

TEST_F(PedestrianTest, UntouchableForTwoSecondsAfterEveryEnabling) {
    EXPECT_FALSE(capsule->enabled());
    EXPECT_FLOAT_EQ(capsule->radius(), 0.2f);
    // With the frame from the constructor this makes 118 frames, 1.967 s, just short of the 2 s;
    // the next 0.1 s adds 6 frames and reaches 2.067 s.
    Advance(1.95);
    EXPECT_FALSE(capsule->enabled());
    Advance(0.1);
    EXPECT_TRUE(capsule->enabled());
    EXPECT_TRUE(Logged("Sheild IS off."));
    EXPECT_FALSE(person->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(PedestrianTest, ShieldKeepsTheColliderOffAndShowsTheVisual) {
    // Set when the pedestrian has already lived one frame, so the shield has to be read later than
    // at its start for this test to pass.
    prefs().SetInt(StoredKeys::kShieldActivated, 1);
    Advance(2.1);
    EXPECT_FALSE(capsule->enabled());
    EXPECT_TRUE(person->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(Logged("Sheild IS on."));
    EXPECT_EQ(PingPongMovement::instance, person->GetComponent<PingPongMovement>());
}

TEST_F(PedestrianTest, WalksBackAndForthBetweenItsEndPoints) {
    // Both start values lie outside the walk on the wrong side (0 is right of -1, -10 is left of
    // -6), so the first sample replaces them and they cannot pass for a reached end.
    float minX = 0, maxX = -10;
    // 200 frames are about 3.3 s, in which the walker has to come within 0.1 of both ends.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        minX = std::min(minX, person->transform().localPosition().x);
        maxX = std::max(maxX, person->transform().localPosition().x);
    }
    EXPECT_NEAR(minX, -6.0f, 0.1f);
    EXPECT_NEAR(maxX, -1.0f, 0.1f);
}

// Frames nobody sees (headless play) need the walker, its trigger and its
// shield, but not the figure that swings its limbs.
TEST_F(PedestrianTest, AnUnseenWalkerHasItsShieldAndNoFigure) {
    // The flag is off just while this pedestrian is built. `person` was built with it on, which
    // gives the test one walker of each kind.
    runtime->SetFramesSeen(false);
    GameObject& unseen = content::AddPedestrian(*runtime->CreateObject("Unseen"), Vec3(0), Vec3(1, 0, 0));
    runtime->SetFramesSeen(true);
    for (GameObject* walker : {person, &unseen}) {
        const bool seen = walker == person;
        EXPECT_NE(walker->GetComponent<CapsuleCollider>(), nullptr);
        EXPECT_NE(walker->GetComponent<PingPongMovement>(), nullptr);
        EXPECT_EQ(walker->transform().GetChild(0)->gameObject().name(), "Shield");
        // The shield is child 0 in both cases; the figure, where there is one, is the second
        // child.
        EXPECT_EQ(walker->transform().childCount(), seen ? 2 : 1);
    }
}

TEST_F(PedestrianTest, HitFailsTheLevelOnceAndShowsAFrozenCopyOfTheCar) {
    Advance(2.1);
    MovableController& car = AddCar("car", {0, 3}, 90);
    MovableController& second = AddCar("van", {3, 3}, 90);
    GameObject& body = car.transform().GetChild(Detectcar::kCrashChild)->gameObject();
    // Counted after both cars exist, so the growth checked below comes from the hit alone.
    const size_t objectsBefore = runtime->ObjectCount();
    Hit(car);
    EXPECT_TRUE(GameUIController::isLevelFail);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kIsTrigger), 1);
    EXPECT_TRUE(Logged("collision"));
    EXPECT_TRUE(Logged("Game Fail"));
    EXPECT_FALSE(body.activeSelf()) << "the car's body hides while its copy stands";
    ASSERT_NE(detector->tempInst, nullptr);
    EXPECT_GT(runtime->ObjectCount(), objectsBefore);
    EXPECT_EQ(detector->tempInst->tag(), "Untagged");
    // The car itself was placed at 90 degrees, so this shows that the copy's root does not keep
    // the car's heading.
    EXPECT_EQ(detector->tempInst->transform().rotation(), Quat(1, 0, 0, 0));
    EXPECT_FALSE(detector->tempInst->GetComponent<MovableController>()->enabled());

    // A second car inside the 0.3 s is ignored.
    Hit(second);
    EXPECT_EQ(CountLogged("Game Fail"), 1);

    // 0.31 s comes to 18 whole frames, which is the 0.3 s the copy stands.
    Advance(0.31);
    EXPECT_TRUE(body.activeSelf());
    // The capsule was on before the hit, so this is the hit switching it off again.
    EXPECT_FALSE(capsule->enabled());
    EXPECT_FALSE(detector->isFail);
}

TEST_F(PedestrianTest, CopyRemovesItselfAndAFailIsRaisedOncePerLevel) {
    Advance(2.1);
    MovableController& car = AddCar("car", {0, 3}, 90);
    // Taken with the car already on the board, so an equal count later means that the hit left no
    // object behind.
    const size_t objectsBefore = runtime->ObjectCount();
    Hit(car);
    Advance(0.5);
    EXPECT_EQ(runtime->ObjectCount(), objectsBefore) << "the frozen copy is gone";

    // Another pedestrian hit after "istrigger" was set only logs.
    GameObject& parent = *runtime->CreateObject("More");
    GameObject& other = content::AddPedestrian(parent, Vec3(10, 0, 0), Vec3(12, 0, 0));
    Frames(1);
    // The first hit raised this flag; without clearing it, a second raise could not be told from
    // the old value.
    GameUIController::isLevelFail = false;
    other.GetComponent<Detectcar>()->OnTriggerEnter(*car.gameObject().GetComponent<Collider>());
    EXPECT_FALSE(GameUIController::isLevelFail);
    // The second hit leaves this count at 1 and takes "Game Fail" to 2: the stored trigger flag
    // holds back the fail and this line, but not the other log line.
    EXPECT_EQ(CountLogged("collision"), 1);
    EXPECT_EQ(CountLogged("Game Fail"), 2);
    // isFail belongs to each detector, so it is set here even though the level's fail was not
    // raised again.
    EXPECT_TRUE(other.GetComponent<Detectcar>()->isFail);
}

TEST_F(PedestrianTest, OnlyCarsAreDetected) {
    // Has a collider like a car but no MovableController, so the handler must look at more than
    // the collider.
    GameObject& ball = *runtime->CreateObject("Ball");
    ball.AddComponent<BoxCollider>();
    detector->OnTriggerEnter(*ball.GetComponent<Collider>());
    EXPECT_FALSE(detector->isFail);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kIsTrigger), 0);
}

// Through the physics world: a car driving into the walk.
TEST_F(PedestrianTest, CarDrivingIntoAPedestrianFailsOnlyOnceItIsTouchable) {
    person->GetComponent<PingPongMovement>()->speed = 0;  // stands at (-6, 3) of its parent
    // The middle of row 5 (z 2..3) and 1.2 left of the board's edge at x 0, right in the path of a
    // car leaving that row.
    person->transform().SetLocalPosition(Vec3(-1.2f, 0, 2.5f));
    MovableController& early = AddCar("car", {1, 5}, 90);  // row 5: z 2..3, heading to the left road
    // At angle 90 a positive delta.x drives the car towards -x, so it backs out of the board on
    // the left.
    early.TryMove({80, 0});
    Advance(0.5);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kIsTrigger), 0) << "collider still off in the first 2 s";
    Advance(1.7);
    // Same cell, same drag as the first car; the difference is that more than 2 s have passed
    // since the pedestrian appeared.
    MovableController& late = AddCar("car", {1, 5}, 90);
    late.TryMove({80, 0});
    Advance(0.5);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kIsTrigger), 1);
    EXPECT_TRUE(GameUIController::isLevelFail);
}

// ---------------------------------------------------------------------------
// The gate.
// ---------------------------------------------------------------------------

TEST_F(ActorsTest, GateOpensForLargeVehiclesAndAStreamKeepsItOpen) {
    // z 20 is far beyond the 8 rows of the board, so the vehicles placed below do not reach the
    // gate by themselves and the entries come from the direct calls.
    GameObject& gateObject = Spawn("traffic.gate", Vec3(-3, 0, 20));
    auto* gate = gateObject.GetComponent<TriggerExample>();
    auto* boom = gateObject.transform().GetChild(0)->gameObject().GetComponent<Animator>();
    MovableController& car = AddCar("car", {0, 1}, 0);
    MovableController& bus = AddCar("bus3x5", {0, 5}, 0);
    MovableController& bus2 = AddCar("bus3x5", {3, 5}, 0, "sport");

    gate->OnTriggerEnter(*car.gameObject().GetComponent<Collider>());
    EXPECT_FALSE(gate->isGateClosed);
    EXPECT_FALSE(Logged("Player entered the trigger."));

    gate->OnTriggerEnter(*bus.gameObject().GetComponent<Collider>());
    // Read this flag by its use: it is true while the boom is in its open state and false once the
    // close state plays.
    EXPECT_TRUE(gate->isGateClosed);
    EXPECT_EQ(boom->currentState(), "MainGateAnimationOpen");
    // Four children are the bus's own; the emoji is appended as the fifth, hence index 4 below.
    ASSERT_EQ(bus.transform().childCount(), 5) << "the emoji rides on the bus";
    GameObject& emoji = bus.transform().GetChild(4)->gameObject();
    EXPECT_EQ(emoji.transform().localPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(emoji.transform().localScale(), Vec3(4.5f));

    Advance(0.8);
    gate->OnTriggerEnter(*bus2.gameObject().GetComponent<Collider>());
    // Now 1.75 s after the first bus and 0.95 s after the second. Had the second entry not
    // restarted the wait, the gate would have closed at 1.0 s; the next step reaches 1.05 s after
    // the second.
    Advance(0.95);
    EXPECT_TRUE(gate->isGateClosed) << "1 s after the second, not the first";
    EXPECT_EQ(bus.transform().childCount(), 4) << "the emoji lives 0.9 s";
    Advance(0.1);
    EXPECT_FALSE(gate->isGateClosed);
    EXPECT_EQ(boom->currentState(), "MainGateAnimationClose");
}

// ---------------------------------------------------------------------------
// The win coin.
// ---------------------------------------------------------------------------

class CoinTest : public ActorsTest {
  protected:
    CoinTest() {
        coinObject = &Spawn("traffic.coin", Vec3(0, 3, 0));
        coin = coinObject->GetComponent<Coin>();
        floor = runtime->CreateObject("Floor");
        // The tag is what makes a contact count as a landing; the untagged wall in a later test is
        // ignored.
        floor->SetTag("Floor");
        auto& box = floor->AddComponent<BoxCollider>();
        box.SetSize(Vec3(10, 0.2f, 10));
        // The box is 0.2 thick and centred at -0.1, so its top lies at y 0 and the coin falls from
        // 3 above it.
        floor->transform().SetPosition(Vec3(0, -0.1f, 0));
        LevelController::Environment = nullptr;  // the win panel is not part of this board
    }
    // Builds a contact by hand, so a landing can be delivered at once without waiting for the
    // fall.
    Collision On(GameObject& other) {
        Collision c;
        c.gameObject = &other;
        c.collider = other.GetComponent<Collider>();
        return c;
    }
    GameObject* coinObject = nullptr;
    Coin* coin = nullptr;
    GameObject* floor = nullptr;
};

TEST_F(CoinTest, LandingByPhysicsOpensTheWinDialogOnce) {
    Advance(1.5);
    EXPECT_TRUE(coin->collided);
    EXPECT_TRUE(GameUIController::isFinish);
    EXPECT_EQ(CountSound("FinalCoinCollect"), 1);
    // Reads the first request of the test, so any sound played before the coin's would break this
    // check.
    EXPECT_EQ(AudioFacility::Headless().requests().front().pitch, 0.75f);
    Advance(1.1);
    EXPECT_EQ(CountLogged("Level Complete.."), 1);
    EXPECT_EQ(CountLogged("Level Complete..3"), 1);

    // The coin still has `collided` set, so this landing must be dropped; the 1.2 s after it give
    // a second dialog time to show up in the log.
    coin->OnCollisionEnter(On(*floor));
    Advance(1.2);
    EXPECT_EQ(CountLogged("Level Complete..3"), 1);
}

TEST_F(CoinTest, CoinAfterAFailOpensNothing) {
    GameUIController::isLevelFail = true;
    coin->OnCollisionEnter(On(*floor));
    EXPECT_TRUE(coin->collided);
    // A fail does not silence the landing: the coin still marks itself and plays its sound, and
    // just the finish flag and the dialog are withheld.
    EXPECT_EQ(CountSound("FinalCoinCollect"), 1);
    EXPECT_FALSE(GameUIController::isFinish);
    Advance(1.2);
    EXPECT_FALSE(Logged("Level Complete..3"));
}

TEST_F(CoinTest, OnlyTheFloorCountsAndAPooledCoinLandsAgain) {
    GameObject& wall = *runtime->CreateObject("Wall");
    wall.AddComponent<BoxCollider>();
    coin->OnCollisionEnter(On(wall));
    EXPECT_FALSE(coin->collided);
    coin->OnCollisionEnter(On(*floor));
    EXPECT_TRUE(coin->collided);
    // Switching the object off and on stands for a trip through the pool, after which the coin
    // must accept a landing again.
    coinObject->SetActive(false);
    coinObject->SetActive(true);
    EXPECT_FALSE(coin->collided);
}

// ---------------------------------------------------------------------------
// Tappable scenery.
// ---------------------------------------------------------------------------

TEST_F(ActorsTest, TrafficLightSwaysOnceForTwoTapsWithinTwoSeconds) {
    GameObject& object = Spawn("traffic.light");
    auto* light = object.GetComponent<TrafficLight>();
    EXPECT_EQ(object.layer(), EnvironmentProp::kLayer);
    // Its clocks start with it: a tap in its first 2 s is ignored.
    Advance(1.0);
    light->Tap();
    EXPECT_TRUE(light->animator->triggerLog().empty());
    Advance(1.1);
    light->Tap();
    // This tap comes 1.9 s after the accepted one and is dropped. It must not restart the clock:
    // the next tap, 0.2 s later, counts because it is 2.1 s after the accepted one.
    Advance(1.9);
    light->Tap();
    EXPECT_EQ(light->animator->triggerLog(), std::vector<std::string>{"Tap Rotation Trigger"});
    Advance(0.2);
    light->Tap();
    EXPECT_EQ(light->animator->triggerLog().size(), 2u);
}

TEST_F(ActorsTest, TrafficLightIdlesWithFlickerAndSwayHeldOffByATap) {
    GameObject& object = Spawn("traffic.light");
    auto* light = object.GetComponent<TrafficLight>();
    // Fixes the random draws, so the flicker checks below see the same run each time.
    Random::Seed(7);
    // A tap at 9 s holds the 10 s sway off until 11 s.
    Advance(9.0);
    light->Tap();
    Advance(1.5);
    for (const auto& t : light->animator->triggerLog())
        EXPECT_NE(t, "Slight Rotation Trigger");
    EXPECT_GE(light->lastTimeSlightRotation, 0.0);
    // At 10.5 s a sway that had started on time would have stored about 10 here; a value below 1
    // shows the clock still holds its starting time.
    EXPECT_LT(light->lastTimeSlightRotation, 1.0) << "no idle sway inside the tap's 2 s";
    Advance(1.0);
    EXPECT_GE(light->lastTimeSlightRotation, 11.0 - 0.05);

    // Over a minute some lamp flickers off for a second and comes back.
    int flickers = 0;
    for (int i = 0; i < 3600; ++i) {
        Frames(1);
        // Counts frames with a lamp out, not separate flickers: one lamp dark for a second adds
        // about 60.
        if (!light->topColoredLight->activeSelf() || !light->middleColoredLight->activeSelf() ||
            !light->bottomColoredLight->activeSelf())
            ++flickers;
    }
    EXPECT_GT(flickers, 0);
    // Longer than the second a lamp stays dark, so one that went out on the last frame of the loop
    // is back by now.
    Advance(1.1);
    EXPECT_TRUE(light->topColoredLight->activeSelf() && light->middleColoredLight->activeSelf() &&
                light->bottomColoredLight->activeSelf());
    EXPECT_FALSE(light->topGrayLight->activeSelf());
}

TEST_F(ActorsTest, ArrowSignHoldsItsEndStatesLongerThanItsMiddleOnes) {
    auto* sign = Spawn("traffic.arrowsign").GetComponent<ArrowSign>();
    Frames(1);
    sign->Tap();  // 0 -> 1
    EXPECT_EQ(sign->state(), 1);
    Advance(0.95);
    sign->Tap();  // within 1 s of a middle state: ignored
    EXPECT_EQ(sign->state(), 1);
    Advance(0.1);
    sign->Tap();  // 1 -> 2
    sign->Tap();
    EXPECT_EQ(sign->state(), 2);
    Advance(1.05);
    sign->Tap();  // 2 -> 3
    // Past the 1 s of a middle state but short of the 2 s of the last one, so this tap tells the
    // two waits apart; 0.55 s more makes 2.05 s.
    Advance(1.5);
    sign->Tap();  // the last state holds 2 s
    EXPECT_EQ(sign->state(), 3);
    Advance(0.55);
    sign->Tap();  // 3 -> 0
    EXPECT_EQ(sign->state(), 0);
    // Seven taps were made and four accepted; an ignored tap must not fire the animator either.
    EXPECT_EQ(sign->animator->triggerLog().size(), 4u);
}

TEST_F(ActorsTest, BuildingSignFallsOnce) {
    auto* sign = Spawn("traffic.buildingsign").GetComponent<BuildingSign>();
    sign->Tap();
    sign->Tap();
    EXPECT_TRUE(sign->hasFallen());
    EXPECT_EQ(sign->animator->triggerLog(), std::vector<std::string>{"Fall Trigger"});
}

TEST_F(ActorsTest, MoveEffectSlidesInEachTimeItsCanvasIsShown) {
    GameObject& canvasObject = *runtime->CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    // The element watches a canvas it does not live in, so it sees the canvas come and go.
    GameObject& element = *runtime->CreateObject("Element");
    element.transform().SetLocalPosition(Vec3(0, 300, 0));
    auto& effect = element.AddComponent<MoveEffect>();
    effect.Main = &canvas;
    Advance(0.6);
    EXPECT_TRUE(effect.hasPlayed);
    EXPECT_EQ(element.transform().localPosition(), Vec3(0, -170, 0));

    canvasObject.SetActive(false);
    // The effect notices the hidden canvas while frames run, so one has to pass before hasPlayed
    // is cleared.
    Frames(1);
    EXPECT_FALSE(effect.hasPlayed);
    // Put back at its start, since otherwise the last check would hold even if the second slide
    // never ran.
    element.transform().SetLocalPosition(Vec3(0, 300, 0));
    canvasObject.SetActive(true);
    Advance(0.6);
    EXPECT_EQ(element.transform().localPosition(), Vec3(0, -170, 0));
}

}  // namespace
}  // namespace velmora::testing
