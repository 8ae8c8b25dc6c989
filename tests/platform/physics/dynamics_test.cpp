// Dynamic bodies: falling with gravity, landing, staying put, and the same
// results for the same inputs.

#include <gmock/gmock.h>

#include <cstring>

#include "physics_fixture.h"
#include "platform/core/behaviour.h"
#include "platform/core/runtime.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using testing::Events;
using ::testing::IsEmpty;
using testing::PhysicsFixture;

// Both helpers build on Box, so floor and coin each carry a ReportRecorder, and one contact
// between them writes two log lines, one from either side.
class DynamicsTest : public PhysicsFixture {
  protected:
    // A floor whose top is at y = 0.
    GameObject* Floor(float thickness = 1) {
        // The centre lies half a thickness below zero, so the top stays at y = 0 for any
        // thickness: 0.05 gives a centre at -0.025.
        GameObject* floor = Box("floor", Vec3(0, -thickness * 0.5f, 0), Vec3(20, thickness, 20));
        floor->SetTag("Floor");
        return floor;
    }
    // A flat coin, 0.1 thick, falling from `height`.
    GameObject* Coin(float height) {
        // Half of the 0.1 height is why a coin at rest on Floor has its centre at y = 0.05, the
        // value the tests expect.
        GameObject* coin = Box("coin", Vec3(0, height, 0), Vec3(0.6f, 0.1f, 0.6f));
        coin->AddComponent<Rigidbody>();
        return coin;
    }
};

TEST_F(DynamicsTest, BodyFallsWithGravityAndComesToRestOnTheFloorReportingOneLanding) {
    Floor();
    GameObject* coin = Coin(3);
    auto* body = coin->GetComponent<Rigidbody>();
    Step(10);  // 0.2 s of free fall: about g t^2 / 2 = 0.196 m
    // The tolerance covers stepwise integration: updating speed before position over 10 steps of
    // 0.02 s falls 0.216 m instead of 0.196.
    EXPECT_NEAR(coin->transform().position().y, 3 - 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.2f, 0.05f);
    // The coin is still far above the floor. TakeLog also empties the log, so the later check sees
    // reports from the next 250 steps alone.
    EXPECT_THAT(TakeLog(), IsEmpty());

    Step(250);
    EXPECT_NEAR(coin->transform().position().y, 0.05f, 0.01f) << "rests on top of the floor";
    EXPECT_LT(glm::length(body->velocity()), 0.05f);
    // ElementsAre fixes both order and number, so a bounce that parted and touched again would add
    // entries and fail here.
    EXPECT_THAT(TakeLog(), ElementsAre("floor enter coin", "coin enter floor")) << "one landing, no flicker";
    const Collision& landing = coin->GetComponent<testing::ReportRecorder>()->lastCollision;
    EXPECT_TRUE(landing.gameObject->CompareTag("Floor"));
    // The normal handed to the coin points up, out of the floor and towards the coin.
    EXPECT_GT(landing.normal().y, 0.99f);
}

// Fast enough to cross a thin floor within one step.
TEST_F(DynamicsTest, FastBodyDoesNotTunnelThroughAThinFloor) {
    Floor(0.05f);
    GameObject* coin = Coin(1);
    // A step's 0.6 m exceeds the floor's 0.05 and the coin's 0.1 together, so comparing end
    // positions alone could miss the contact.
    coin->GetComponent<Rigidbody>()->SetVelocity(Vec3(0, -30, 0));  // 0.6 m a step
    Step(100);
    EXPECT_NEAR(coin->transform().position().y, 0.05f, 0.02f);
    EXPECT_THAT(TakeLog(), ElementsAre("floor enter coin", "coin enter floor"));
}

TEST_F(DynamicsTest, GameCodeMovingABodyPutsItThereAndGravityCanBeOff) {
    Floor();
    GameObject* coin = Coin(1);
    Step(100);
    // By now the coin has come to rest, so the write must both move the body and set it falling
    // again.
    coin->transform().SetPosition(Vec3(4, 2, 0));  // taken from a pool and dropped again
    Step();
    EXPECT_NEAR(coin->transform().position().x, 4, 1e-4);
    // A single step is enough to show that gravity acts again after the move.
    EXPECT_LT(coin->transform().position().y, 2);
    Step(100);
    EXPECT_NEAR(coin->transform().position().y, 0.05f, 0.01f);

    auto* body = coin->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    coin->transform().SetPosition(Vec3(0, 5, 0));
    Step(50);
    // Near-exact equality after a full second also shows that no speed from the earlier fall is
    // left in the body.
    EXPECT_FLOAT_EQ(coin->transform().position().y, 5);
}

TEST_F(DynamicsTest, FrozenAxesDoNotMove) {
    GameObject* coin = Coin(2);
    auto* body = coin->GetComponent<Rigidbody>();
    // Gravity stays on here, so the frozen y axis has to hold against it while x remains free: 1
    // m/s over 50 steps of 0.02 s gives 1 m.
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->SetVelocity(Vec3(1, 0, 0));
    Step(50);
    EXPECT_FLOAT_EQ(coin->transform().position().y, 2);
    EXPECT_NEAR(coin->transform().position().x, 1, 0.01f);
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    body->SetVelocity(Vec3(1, 1, 1));
    Vec3 before = coin->transform().position();
    Step(10);
    // With no axis free the position must not change by even a rounding error, hence the exact
    // comparison.
    EXPECT_EQ(coin->transform().position(), before);
}

TEST_F(DynamicsTest, KinematicBodyIsMovedOnlyByItsTransform) {
    Floor();
    GameObject* car = KinematicBox("car", Vec3(0, 3, 0));
    // If this speed were applied, the box would be 5 m away after the 50 steps.
    car->GetComponent<Rigidbody>()->SetVelocity(Vec3(5, 0, 0));
    Step(50);
    EXPECT_EQ(car->transform().position(), Vec3(0, 3, 0));
}

// Several kinematic boxes sweep through obstacles and a coin lands among them.
struct RunResult {
    Events events;
    Vec3 coin;
    Quat coinRotation;
};

RunResult RunScene() {
    // Declared before the runtime because the recorders write into result.events through a
    // reference, so the list must still exist while they do.
    RunResult result;
    Runtime runtime;
    auto make = [&](const char* name, Vec3 p, bool kinematic, bool dynamic) {
        GameObject* o = runtime.CreateObject(name);
        o->transform().SetPosition(p);
        // The yaw grows with x, up to 75 degrees at x = 7.5, so contacts between boxes are mostly
        // not axis-aligned.
        o->transform().SetEulerAngles(Vec3(0, p.x * 10, 0));
        o->AddComponent<BoxCollider>().SetSize(Vec3(0.9f, 0.5f, 1.8f));
        o->AddComponent<testing::ReportRecorder>(result.events);
        // Rocks pass false for both flags and get no Rigidbody, which leaves them as plain
        // colliders.
        if (kinematic || dynamic)
            o->AddComponent<Rigidbody>().SetIsKinematic(kinematic);
        return o;
    };
    GameObject* floor = runtime.CreateObject("floor");
    floor->AddComponent<BoxCollider>().SetSize(Vec3(30, 1, 30));
    // The top is at -0.25, exactly the underside of the 0.5 high boxes placed at y = 0.
    floor->transform().SetPosition(Vec3(0, -0.75f, 0));
    std::vector<GameObject*> cars;
    for (int i = 0; i < 6; ++i) {
        make(("rock" + std::to_string(i)).c_str(), Vec3(i * 1.5f, 0, 3), false, false);
        cars.push_back(make(("car" + std::to_string(i)).c_str(), Vec3(i * 1.5f, 0, 0), true, false));
    }
    GameObject* coin = make("coin", Vec3(2.2f, 2, 1.5f), false, true);
    for (int step = 0; step < 120; ++step) {
        for (size_t i = 0; i < cars.size(); ++i) {
            // The offset by i puts the cars out of phase. They swing 2.5 either way, far enough to
            // run into the rocks at z = 3.
            float z = std::sin(step * 0.05f + static_cast<float>(i)) * 2.5f;
            cars[i]->transform().SetPosition(Vec3(static_cast<float>(i) * 1.5f, 0, z));
        }
        runtime.Frame(Time::kFixedStep);
    }
    result.coin = coin->transform().position();
    result.coinRotation = coin->transform().rotation();
    return result;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameReportsAndTheSamePoses) {
    Log::SetConsole(false);
    RunResult a = RunScene();
    RunResult b = RunScene();
    // Without this check two empty logs would compare equal and prove nothing.
    EXPECT_FALSE(a.events.empty());
    EXPECT_EQ(a.events, b.events);
    // Comparing bytes allows no rounding difference at all, and even tells 0 from -0.
    EXPECT_EQ(std::memcmp(&a.coin, &b.coin, sizeof(Vec3)), 0);
    EXPECT_EQ(std::memcmp(&a.coinRotation, &b.coinRotation, sizeof(Quat)), 0);
}

}  // namespace
}  // namespace velmora
