// Ray casts and box overlaps: layer masks, lengths, triggers, and colliders
// that moved or left play since the last step.

#include <gmock/gmock.h>

#include "physics_fixture.h"
#include "platform/physics/physics.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PhysicsFixture;

class QueryTest : public PhysicsFixture {
  protected:
    std::optional<RaycastHit> CastDown(float x, float length = PhysicsWorld::kInfinity,
                                       uint32_t mask = kAllLayers) {
        // The ray starts at y = 10 and points down, so the distance is 10 minus the height of the
        // surface: a unit box at the origin gives 9.5.
        return world().Raycast(Vec3(x, 10, 0), Vec3(0, -1, 0), length, mask);
    }
    // Keeps the order of the query's result, so an ElementsAre check on the names also checks that
    // order.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders)
            out.push_back(c->gameObject().name());
        return out;
    }
};

// A box whose top face is 5 below the ray's origin.
TEST_F(QueryTest, RayLengthAndLayerMaskDecideTheHit) {
    Box("car", Vec3(0, 4.5f, 0), Vec3(1), 8);
    struct Case {
        float length;
        uint32_t mask;
        bool hit;
    };
    // The surface is 5 away, so 4.99 falls short and 5.01 reaches it. The box is in layer 8, which
    // a mask of layers 10 and 13 leaves out, and a ray of length 0 hits nothing.
    const Case cases[] = {
        {4.99f, LayerBit(8), false},
        {5.01f, LayerBit(8), true},
        {200, LayerBit(8), true},
        {PhysicsWorld::kInfinity, LayerBit(8), true},
        {PhysicsWorld::kInfinity, LayerBit(10) | LayerBit(13), false},
        {PhysicsWorld::kInfinity, kAllLayers, true},
        {0, kAllLayers, false},
    };
    for (const Case& c : cases) {
        auto hit = CastDown(0, c.length, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit) << "length " << c.length << " mask " << c.mask;
        if (!hit)
            continue;
        EXPECT_EQ(hit->collider->gameObject().name(), "car");
        EXPECT_NEAR(hit->distance, 5, 1e-3);
        EXPECT_NEAR(hit->point.y, 5, 1e-3);
        EXPECT_NEAR(hit->normal.y, 1, 1e-4);
    }
}

// The tops are at 0.5, 3.5 and 6.5, so from y = 10 the trigger is met first, and by default
// triggers count as hits.
TEST_F(QueryTest, RayHitsTheNearestAndMayPassTriggers) {
    Box("low", Vec3(0, 0, 0));
    Box("high", Vec3(0, 3, 0));
    Trigger("zone", Vec3(0, 6, 0));
    EXPECT_EQ(CastDown(0)->collider->gameObject().name(), "zone");
    // The last argument leaves triggers out, and the ray goes on through the zone to the next box
    // below.
    EXPECT_EQ(world()
                  .Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 100, kAllLayers, false)
                  ->collider->gameObject()
                  .name(),
              "high");
    EXPECT_EQ(world().Raycast(Vec3(0, -10, 0), Vec3(0, 2, 0))->collider->gameObject().name(), "low")
        << "direction need not be unit length";
    // The origin is at the centre of low, so the first surface reported is the underside of high
    // at y = 2.5.
    EXPECT_EQ(world().Raycast(Vec3(0, 0, 0), Vec3(0, 1, 0))->collider->gameObject().name(), "high")
        << "a ray from inside a collider does not hit it";
    // A zero vector has no direction to normalise; the result is empty.
    EXPECT_FALSE(world().Raycast(Vec3(0, 10, 0), Vec3(0)).has_value());
}

TEST_F(QueryTest, RaysSeeMovesSinceTheLastStepAndNotWhatLeftPlay) {
    GameObject* car = Box("car", Vec3(0));
    // Gives the world a step with the car at its old place, so the next casts fail if they use the
    // pose from that step.
    Step();
    car->transform().SetPosition(Vec3(3, 0, 0));
    EXPECT_FALSE(CastDown(0).has_value());
    EXPECT_TRUE(CastDown(3).has_value()) << "moved, no step in between";

    car->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(CastDown(3).has_value());
    // Play is restored before the next way of leaving it, so each miss below has a single cause: a
    // disabled collider, an inactive object, or a scale of zero.
    car->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(CastDown(3).has_value());
    car->SetActive(false);
    EXPECT_FALSE(CastDown(3).has_value());
    car->SetActive(true);
    car->transform().SetLocalScale(Vec3(0));
    EXPECT_FALSE(CastDown(3).has_value());
}

TEST_F(QueryTest, RayMeetsACapsuleAlongItsAxisAndADynamicBody) {
    GameObject* walker = runtime->CreateObject("walker");
    auto& capsule = walker->AddComponent<CapsuleCollider>();
    capsule.SetDirection(0);  // lying along x
    capsule.SetRadius(0.5f);
    // The height includes both caps: the capsule reaches x = 2 either way and its straight part
    // ends at 1.5. So 1.4 meets the full radius at y = 0.5, and 2.1 passes beside it.
    capsule.SetHeight(4);
    EXPECT_NEAR(CastDown(1.4f)->distance, 9.5f, 1e-3) << "over the cylinder";
    EXPECT_FALSE(CastDown(2.1f).has_value()) << "beyond the cap";

    GameObject* coin = Box("coin", Vec3(5, 0, 0), Vec3(1));
    coin->AddComponent<Rigidbody>();
    // No step has run since the body was added, so the coin must be found where it was created.
    auto hit = CastDown(5);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, coin->GetComponent<BoxCollider>());
}

TEST_F(QueryTest, OverlapBoxFindsCollidersOfTheMaskThatReachInside) {
    // Against the probe's x range of -0.5 to 1.5, carB starts at 1.4 and reaches 0.1 inside, while
    // touching ends at -0.5 and shares just a face, which does not count. In z, road starts at 0.4
    // and the probe ends at 0.5.
    Box("carA", Vec3(0, 0, 0), Vec3(1), 8);
    Box("carB", Vec3(1.9f, 0, 0), Vec3(1), 8);
    Box("touching", Vec3(-1, 0, 0), Vec3(1), 8);  // face on the probe's face
    Box("obstacle", Vec3(1, 0, 0), Vec3(0.5f), 9);
    Trigger("road", Vec3(0, 0, 0.9f), Vec3(1), 8);
    // Probe of x -0.5..1.5
    const Vec3 center(0.5f, 0, 0);
    const Vec3 half(1, 0.5f, 0.5f);
    // The names are expected in the order the boxes were created, not by distance.
    EXPECT_THAT(Names(world().OverlapBox(center, half, Quat(1, 0, 0, 0), LayerBit(8))),
                ElementsAre("carA", "carB", "road"));
    EXPECT_THAT(Names(world().OverlapBox(center, half, Quat(1, 0, 0, 0), LayerBit(8), false)),
                ElementsAre("carA", "carB"));
    EXPECT_THAT(Names(world().OverlapBox(center, half, Quat(1, 0, 0, 0), LayerBit(9))),
                ElementsAre("obstacle"));
    EXPECT_THAT(Names(world().OverlapBox(center, half, Quat(1, 0, 0, 0), LayerBit(3))), IsEmpty());
    // Turned a quarter about y the probe spans z -1..1 and x 0..1: carB is out of it.
    EXPECT_THAT(Names(world().OverlapBox(center, half, EulerToQuat(Vec3(0, 90, 0)), LayerBit(8))),
                ElementsAre("carA", "road"));
}

// Boxes at right angles to the probe are measured directly, anything else by
// the general test: both must agree on what reaches in deeper than the contact depth.
TEST_F(QueryTest, OverlapBoxAgreesOnTurnedBoxesAndOtherShapes) {
    // Probe of x -1..1, y and z -0.5..0.5; each piece sits beside it along +x.
    struct Case {
        const char* name;
        float x;
        Vec3 euler;
        bool capsule;
        bool found;
        // Last and with a default, so that most rows can leave it out and get a unit cube.
        Vec3 size = Vec3(1);
    };
    // The centre distance is the probe's half length plus the piece's half width, less the wanted
    // depth: 1.3 here.
    const float deep = 1 + 0.5f - 0.2f;              // a unit piece 0.2 inside
    const float shallow = 1 + 0.5f - 0.0005f;        // inside by less than the contact depth
    const float turnedCorner = 1 + 0.7071f - 0.05f;  // a unit box at 45 degrees, its edge 0.05 in
    // The two long boxes share a centre at x = 2.3. Turned along x, the box reaches back 1.5 to
    // 0.8, inside the probe; along z it reaches back 0.5 to 1.8 and stays clear.
    const Case cases[] = {
        {"quarter turn, deep", deep, Vec3(0, 90, 0), false, true},
        {"half turn, deep", deep, Vec3(0, 180, 0), false, true},
        {"on its side, deep", deep, Vec3(90, 0, 0), false, true},
        {"long, turned along x, deep", 1 + 1.5f - 0.2f, Vec3(0, 90, 0), false, true, Vec3(1, 1, 3)},
        {"long, along z, apart", 1 + 1.5f - 0.2f, Vec3(0), false, false, Vec3(1, 1, 3)},
        {"quarter turn, shallow", shallow, Vec3(0, 90, 0), false, false},
        {"quarter turn, apart", 1.6f, Vec3(0, 90, 0), false, false},
        {"45 degrees, edge in", turnedCorner, Vec3(0, 45, 0), false, true},
        {"45 degrees, apart", 1 + 0.7071f + 0.05f, Vec3(0, 45, 0), false, false},
        {"capsule, deep", deep, Vec3(0), true, true},
        {"capsule, apart", 1.6f, Vec3(0), true, false},
    };
    for (const Case& c : cases) {
        GameObject* piece = runtime->CreateObject(c.name);
        piece->transform().SetPosition(Vec3(c.x, 0, 0));
        piece->transform().SetEulerAngles(c.euler);
        if (c.capsule) {
            auto& capsule = piece->AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.5f);
            // A height of twice the radius leaves no straight part, so this is a sphere of radius
            // 0.5, as wide as the unit box.
            capsule.SetHeight(1);
        } else {
            piece->AddComponent<BoxCollider>().SetSize(c.size);
        }
        EXPECT_EQ(world().OverlapBox(Vec3(0), Vec3(1, 0.5f, 0.5f), Quat(1, 0, 0, 0)).size(),
                  c.found ? 1u : 0u)
            << c.name;
        // The check counts every collider found, so a piece left behind would add to the next
        // case's result.
        runtime->DestroyImmediate(piece);
    }
}

// Queries between steps see colliders where their transforms are now, also
// when only an object above them moved.
TEST_F(QueryTest, OverlapBoxSeesCollidersMovedSinceTheLastQuery) {
    // The lot has no collider of its own. It serves to move the car from above.
    GameObject* lot = runtime->CreateObject("lot");
    GameObject* car = Box("car", Vec3(0), Vec3(1));
    car->transform().SetParent(&lot->transform(), false);
    // A probe half a unit wide on all layers, and no step runs in this test, so each answer
    // depends on the query itself noticing the change.
    auto found = [&](const Vec3& at) { return world().OverlapBox(at, Vec3(0.25f), Quat(1, 0, 0, 0)).size(); };
    EXPECT_EQ(found(Vec3(0)), 1u);
    car->transform().SetLocalPosition(Vec3(5, 0, 0));
    EXPECT_EQ(found(Vec3(0)), 0u);
    EXPECT_EQ(found(Vec3(5, 0, 0)), 1u);
    // The car's local position stays (5, 0, 0); only the parent is written, yet the car is now at
    // (5, 0, 7).
    lot->transform().SetPosition(Vec3(0, 0, 7));
    EXPECT_EQ(found(Vec3(5, 0, 0)), 0u);
    EXPECT_EQ(found(Vec3(5, 0, 7)), 1u);
    lot->transform().SetLocalEulerAngles(Vec3(0, 90, 0));  // the car's +x turns to -z
    // The lot is at z = 7 and the car now hangs 5 along -z from it, hence z = 2.
    EXPECT_EQ(found(Vec3(0, 0, 2)), 1u);
    lot->transform().SetLocalScale(Vec3(2));
    // Doubling the lot's scale doubles the offset too: 7 - 10 = -3.
    EXPECT_EQ(found(Vec3(0, 0, -3)), 1u);
    // False keeps the local values, so the local position (5, 0, 0) becomes the world position and
    // the lot's turn and scale drop away.
    car->transform().SetParent(nullptr, false);
    EXPECT_EQ(found(Vec3(5, 0, 0)), 1u);

    // A new chain: the crane above the lot above the car, the crane moved.
    GameObject* crane = runtime->CreateObject("crane");
    lot->transform().SetParent(&crane->transform(), false);
    // True keeps the world pose instead, so the car stays at (5, 0, 0) although its new parent is
    // turned, scaled and elsewhere.
    car->transform().SetParent(&lot->transform(), true);
    EXPECT_EQ(found(Vec3(5, 0, 0)), 1u);
    // The written transform is two levels above the collider, so a look at the direct parent alone
    // would miss the move.
    crane->transform().SetPosition(Vec3(0, 10, 0));
    EXPECT_EQ(found(Vec3(5, 0, 0)), 0u);
    EXPECT_EQ(found(Vec3(5, 10, 0)), 1u);

    // Changes that write no transform.
    car->SetLayer(5);
    EXPECT_EQ(world().OverlapBox(Vec3(5, 10, 0), Vec3(0.25f), Quat(1, 0, 0, 0), LayerBit(0)).size(), 0u);
    EXPECT_EQ(world().OverlapBox(Vec3(5, 10, 0), Vec3(0.25f), Quat(1, 0, 0, 0), LayerBit(5)).size(), 1u);
    car->GetComponent<BoxCollider>()->SetSize(Vec3(4));
    // The larger box reaches 2 from its centre in z and so covers the probe around 1.5. At its
    // former half size of 0.5 it would not.
    EXPECT_EQ(found(Vec3(5, 10, 1.5f)), 1u);
    car->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(found(Vec3(5, 10, 0)), 0u);
}

TEST_F(QueryTest, BoundsFollowCentreScaleAndRotation) {
    GameObject* car = Box("car", Vec3(10, 0, 0), Vec3(1, 1, 2));
    auto* box = car->GetComponent<BoxCollider>();
    // The offset is local: scaled by 2 and turned from +z to +x, it moves the centre from x = 10
    // to 12.
    box->SetCenter(Vec3(0, 0, 1));
    car->transform().SetLocalScale(Vec3(2));
    car->transform().SetEulerAngles(Vec3(0, 90, 0));  // +z turns to +x
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 12, 1e-4);
    // The length of 2 along z becomes 4 after scaling and lies along x after the turn, so the half
    // extent in x is 2 and the one in z is 1.
    EXPECT_NEAR(b.extents.x, 2, 1e-4);
    EXPECT_NEAR(b.extents.z, 1, 1e-4);

    GameObject* walker = runtime->CreateObject("walker");
    auto& capsule = walker->AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(3);
    walker->transform().SetEulerAngles(Vec3(0, 0, 90));  // lying along x
    Bounds c = capsule.bounds();
    // Half the height of 3 lies along x, caps included, and the radius remains in y.
    EXPECT_NEAR(c.extents.x, 1.5f, 1e-4);
    EXPECT_NEAR(c.extents.y, 0.5f, 1e-4);
}

TEST_F(QueryTest, FreeFunctionsReachTheCurrentRuntimesWorld) {
    Box("sign", Vec3(0, 0, 0), Vec3(1), 13);
    // No world is passed in, so the call has to find the fixture's own. The sign's near face is at
    // z = -0.5, 9.5 from the origin of the ray.
    auto hit = Physics::Raycast(Ray{Vec3(0, 0, -10), Vec3(0, 0, 1)}, 200, LayerBit(13));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3);
    EXPECT_EQ(Physics::OverlapBox(Vec3(0), Vec3(0.2f)).size(), 1u);
}

}  // namespace
}  // namespace velmora
