// Contact and trigger reports: when a pair begins and ends, who is told, and
// what a handler may do to the parties in the middle of the reports.

#include <gmock/gmock.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/core/behaviour.h"
#include "platform/core/runtime.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using testing::Events;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testing::PhysicsFixture;

class ContactTest : public PhysicsFixture {};

// A unit box at x = 2; the mover's right face meets its left face at x = 1.
TEST_F(ContactTest, KinematicIntoStaticReportsOnFirstOverlapOncePerPairAndAgainAfterParting) {
    Box("wall", Vec3(2, 0, 0));
    GameObject* car = KinematicBox("car", Vec3(0, 0, 0));
    Step();
    EXPECT_THAT(TakeLog(), IsEmpty());

    struct Move {
        float x;
        Events expected;
    };
    const Move moves[] = {
        {0.9f, {}},                                     // a gap
        {1.0f, {}},                                     // faces exactly touching
        {1.0005f, {}},                                  // shallower than the contact depth
        {1.05f, {"wall enter car", "car enter wall"}},  // first overlap
        {1.10f, {}},                                    // still overlapping: no second report
        {1.02f, {}},
        {0.5f, {"wall exit car", "car exit wall"}},  // parted
        {1.0f, {}},
        {1.2f, {"wall enter car", "car enter wall"}},  // re-entry
    };
    for (const Move& m : moves) {
        car->transform().SetPosition(Vec3(m.x, 0, 0));
        Step();
        EXPECT_EQ(TakeLog(), m.expected) << "mover at x = " << m.x;
    }
}

TEST_F(ContactTest, ContactCarriesTheOtherPartyAndNormalsPointTowardsTheOneTold) {
    GameObject* wall = Box("wall", Vec3(2, 0, 0));
    GameObject* car = KinematicBox("car", Vec3(1.1f, 0, 0));
    Step();
    const Collision& seenByCar = car->GetComponent<testing::ReportRecorder>()->lastCollision;
    const Collision& seenByWall = wall->GetComponent<testing::ReportRecorder>()->lastCollision;
    EXPECT_EQ(seenByCar.gameObject, wall);
    EXPECT_EQ(seenByCar.collider, wall->GetComponent<BoxCollider>());
    EXPECT_EQ(seenByCar.rigidbody, nullptr);
    EXPECT_EQ(seenByWall.rigidbody, car->GetComponent<Rigidbody>());
    ASSERT_FALSE(seenByCar.contacts.empty());
    EXPECT_NEAR(seenByCar.normal().x, -1, 1e-4);
    EXPECT_NEAR(seenByWall.normal().x, 1, 1e-4);
    EXPECT_NEAR(seenByCar.contacts.front().separation, -0.1f, 1e-3);
    EXPECT_NEAR(seenByCar.point().x, 1.55f, 0.06f);
}

// Boxes turned by right angles take the direct test; any other turn takes the
// general one. Either way the car sees the shallowest way out of the wall.
TEST_F(ContactTest, TurnedBoxesReportTheShallowestOverlap) {
    struct Case {
        const char* what;
        Vec3 carEuler;
        Vec3 carAt;
        Vec3 wallEuler;
        bool wallFirst;
        bool touches;
        Vec3 normal;  // as the car sees it
        float separation;
    };
    // The car is 1.8 x 0.8 x 0.9, the wall a unit box at the origin.
    const Case cases[] = {
        {"along x, from -x", {0, 0, 0}, {-1.3f, 0, 0}, {0, 0, 0}, true, true, {-1, 0, 0}, -0.1f},
        {"a quarter turn, from +x", {0, 90, 0}, {0.8f, 0, 0}, {0, 0, 0}, true, true, {1, 0, 0}, -0.15f},
        {"three quarters, from +z", {0, 270, 0}, {0, 0, 1.3f}, {0, 0, 0}, false, true, {0, 0, 1}, -0.1f},
        {"on its side, from below", {90, 0, 0}, {0.3f, -0.9f, 0}, {0, 0, 0}, true, true, {0, -1, 0}, -0.05f},
        {"wall turned too", {0, 180, 0}, {0, 0, -0.6f}, {0, 90, 0}, false, true, {0, 0, -1}, -0.35f},
        {"exactly touching", {0, 90, 0}, {0.95f, 0, 0}, {0, 0, 0}, true, false, {}, 0},
        {"the wall's corner in, at 45",
         {0, 45, 0},
         {0.7475f, 0, 0.7475f},
         {0, 0, 0},
         true,
         true,
         {0.7071f, 0, 0.7071f},
         -0.1f},
        {"bounds overlap, shapes apart", {0, 45, 0}, {1.2f, 0, 1.2f}, {0, 0, 0}, true, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        GameObject* wall = nullptr;
        if (c.wallFirst)
            wall = Box("wall", Vec3(0));
        GameObject* car = KinematicBox("car", Vec3(0, 0, 9), Vec3(1.8f, 0.8f, 0.9f));
        if (!wall)
            wall = Box("wall", Vec3(0));
        wall->transform().SetEulerAngles(c.wallEuler);
        car->transform().SetEulerAngles(c.carEuler);
        Step();
        car->transform().SetPosition(c.carAt);
        Step();
        const Collision& seen = car->GetComponent<testing::ReportRecorder>()->lastCollision;
        if (!c.touches) {
            EXPECT_THAT(TakeLog(), IsEmpty());
            continue;
        }
        EXPECT_THAT(TakeLog(), UnorderedElementsAre("wall enter car", "car enter wall"));
        ASSERT_FALSE(seen.contacts.empty());
        EXPECT_NEAR(glm::length(seen.normal() - c.normal), 0, 1e-3);
        for (const ContactPoint& p : seen.contacts) {
            EXPECT_NEAR(glm::length(p.normal - c.normal), 0, 1e-3);
            EXPECT_NEAR(p.separation, c.separation, 1e-3);
        }
    }
}

TEST_F(ContactTest, TriggerEntryAndExitTellBothSidesAndNoContact) {
    Trigger("road", Vec3(0, 0, 5), Vec3(4, 1, 2));
    GameObject* car = KinematicBox("car", Vec3(0, 0, 0));
    Step();
    car->transform().SetPosition(Vec3(0, 0, 3.8f));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("road trigger-enter car", "car trigger-enter road"));
    car->transform().SetPosition(Vec3(0, 0, 5));  // wholly inside
    Step();
    EXPECT_THAT(TakeLog(), IsEmpty());
    car->transform().SetPosition(Vec3(0, 0, 8));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("road trigger-exit car", "car trigger-exit road"));
}

TEST_F(ContactTest, CapsuleTriggerSeesABoxDrivingIntoIt) {
    GameObject* walker = runtime->CreateObject("walker");
    walker->transform().SetPosition(Vec3(3, 0, 0));
    auto& capsule = walker->AddComponent<CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetRadius(0.2f);
    capsule.SetHeight(2);
    walker->AddComponent<testing::ReportRecorder>(log);
    GameObject* car = KinematicBox("car", Vec3(2.25f, 0, 0));  // face at 2.75, capsule from 2.8
    Step();
    EXPECT_THAT(TakeLog(), IsEmpty());
    car->transform().SetPosition(Vec3(2.4f, 0, 0));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("walker trigger-enter car", "car trigger-enter walker"));
}

TEST_F(ContactTest, StaticCollidersNeverReportToEachOther) {
    Box("a", Vec3(0, 0, 0));
    Box("b", Vec3(0.5f, 0, 0));
    Trigger("zone", Vec3(0, 0, 0), Vec3(3));
    Step(3);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ContactTest, ColliderOnAChildReportsToTheChildAndToItsBodysObject) {
    Box("wall", Vec3(2, 0, 0));
    GameObject* car = runtime->CreateObject("car");
    car->AddComponent<Rigidbody>().SetIsKinematic(true);
    car->AddComponent<testing::ReportRecorder>(log);
    GameObject* hull = Box("hull", Vec3(0), Vec3(1));
    hull->transform().SetParent(&car->transform());
    GameObject* bumper = Box("bumper", Vec3(-0.5f, 0, 0), Vec3(0.5f));  // inside the hull, short of the wall
    bumper->transform().SetParent(&car->transform());
    Step();
    EXPECT_THAT(TakeLog(), IsEmpty()) << "two colliders of one body never meet";
    car->transform().SetPosition(Vec3(1.2f, 0, 0));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("wall enter hull", "hull enter wall", "car enter wall"));
}

// Takes a party out of play, as a game handler might, on its first contact.
class OnEnterDo : public Component {
  public:
    enum class Action { DeactivateOther, DisableOtherCollider, DestroyOther, DeactivateSelf };
    explicit OnEnterDo(Action a) : action(a) {}
    void OnCollisionEnter(const Collision& c) override {
        if (done)
            return;
        done = true;
        switch (action) {
            case Action::DeactivateOther:
                c.gameObject->SetActive(false);
                break;
            case Action::DisableOtherCollider:
                c.collider->SetEnabled(false);
                break;
            case Action::DestroyOther:
                Destroy(c.gameObject);
                break;
            case Action::DeactivateSelf:
                gameObject().SetActive(false);
                break;
        }
    }
    Action action;
    bool done = false;
};

// The car enters two walls in one step and its handler takes the first wall
// (or the car) out of play: what is left of that report, and every later
// report about the party taken out, is skipped.
TEST_F(ContactTest, ReportsAboutAPartyTakenOutByAnEarlierHandlerAreSkipped) {
    using A = OnEnterDo::Action;
    const Events aboutRightOnly = {"car enter left", "car enter right", "right enter car"};
    struct Case {
        A action;
        Events expected;
    };
    const Case cases[] = {
        {A::DeactivateOther, aboutRightOnly},
        {A::DisableOtherCollider, aboutRightOnly},
        {A::DestroyOther, aboutRightOnly},
        {A::DeactivateSelf, {"car enter left"}},
    };
    for (const Case& c : cases) {
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        // The car registers first, so its pairs come first and it is told first.
        GameObject* car = runtime->CreateObject("car");
        car->transform().SetPosition(Vec3(0, 5, 0));
        car->AddComponent<testing::ReportRecorder>(log);
        car->AddComponent<OnEnterDo>(c.action);
        car->AddComponent<BoxCollider>();
        car->AddComponent<Rigidbody>().SetIsKinematic(true);
        Box("left", Vec3(-0.8f, 0, 0));
        Box("right", Vec3(0.8f, 0, 0));
        Step();
        car->transform().SetPosition(Vec3(0));
        Step();
        EXPECT_EQ(TakeLog(), c.expected) << "action " << static_cast<int>(c.action);
        Step(2);
        EXPECT_THAT(TakeLog(), IsEmpty()) << "no exit for a party that left play";
    }
}

TEST_F(ContactTest, DisabledColliderAndInactiveObjectTakeNoPartUntilBackWhenTheyEnterAgain) {
    Box("wall", Vec3(0));
    GameObject* car = KinematicBox("car", Vec3(0.5f, 0, 0));
    auto* box = car->GetComponent<BoxCollider>();
    box->SetEnabled(false);
    Step(2);
    EXPECT_THAT(TakeLog(), IsEmpty());
    box->SetEnabled(true);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("wall enter car", "car enter wall"));

    car->SetActive(false);
    Step(2);
    EXPECT_THAT(TakeLog(), IsEmpty()) << "leaving play is not an exit";
    car->SetActive(true);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("wall enter car", "car enter wall"));
}

TEST_F(ContactTest, ObjectScaledToNothingOrPlacedAtNoNumberIsOutOfTheWorld) {
    Box("wall", Vec3(0));
    GameObject* car = KinematicBox("car", Vec3(0.9f, 0, 0));
    car->transform().SetLocalScale(Vec3(0));
    Step(2);
    EXPECT_THAT(TakeLog(), IsEmpty());
    for (float s : {1e-7f, 1e-5f, 1e-3f})  // popping in from nothing
    {
        car->transform().SetLocalScale(Vec3(s));
        Step();
    }
    EXPECT_THAT(TakeLog(), IsEmpty()) << "still too small to reach the wall";
    car->transform().SetLocalScale(Vec3(1));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("wall enter car", "car enter wall"));
    car->transform().SetLocalScale(Vec3(0));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("wall exit car", "car exit wall"));

    // A pose gone bad (a division by zero in game code) is as good as nowhere.
    car->transform().SetLocalScale(Vec3(1));
    car->transform().SetPosition(Vec3(std::nanf(""), 0, 0));
    Step();
    EXPECT_THAT(TakeLog(), IsEmpty());
    car->transform().SetPosition(Vec3(0.9f, 0, 0));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("wall enter car", "car enter wall"));
}

TEST_F(ContactTest, LayerMatrixDecidesWhichLayersMeet) {
    Box("obstacle", Vec3(0), Vec3(1), 9);
    GameObject* car = KinematicBox("car", Vec3(0.5f, 0, 0), Vec3(1), 8);
    world().SetLayerCollision(8, 9, false);
    EXPECT_FALSE(world().GetLayerCollision(9, 8));
    Step(2);
    EXPECT_THAT(TakeLog(), IsEmpty());
    world().SetLayerCollision(9, 8, true);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("obstacle enter car", "car enter obstacle"));

    // A change of the matrix or of an object's layer ends or begins pairs at the next step.
    world().SetLayerCollision(9, 10, false);
    car->SetLayer(10);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("obstacle exit car", "car exit obstacle"));
    car->SetLayer(8);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("obstacle enter car", "car enter obstacle"));
}

}  // namespace
}  // namespace velmora
