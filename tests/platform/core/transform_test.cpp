/*
 * Checks the Euler angle conventions first, on bare conversions, and then the transform hierarchy
 * built on the fixture's runtime. Angles are in degrees and positive yaw turns +Z towards +X; the
 * expected world positions of children depend on that. Results that pass through rotation
 * arithmetic are compared within a tolerance, while angles that were set directly are compared
 * exactly.
 */
#include <glm/gtc/epsilon.hpp>

#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EulerTest, PositiveYawTurnsPlusZTowardsPlusX) {
    // A yaw of 90 maps (a, 0, b) to (b, 0, -a).
    ExpectNear(EulerToQuat(Vec3(0, 90, 0)) * Vec3(2, 0, 3), Vec3(3, 0, -2));
    ExpectNear(EulerToQuat(Vec3(0, 90, 0)) * Vec3(0, 0, 1), Vec3(1, 0, 0));
    // A positive pitch tips the forward axis down, as a camera looking at the board.
    ExpectNear(EulerToQuat(Vec3(90, 0, 0)) * Vec3(0, 0, 1), Vec3(0, -1, 0));
}

struct EulerCase {
    Vec3 in;
    Vec3 out;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, QuaternionDecomposesBackToWrappedAngles) {
    Vec3 e = QuatToEuler(EulerToQuat(GetParam().in));
    // Compare as rotations: gimbal cases may choose another equal triple.
    Quat a = EulerToQuat(e), b = EulerToQuat(GetParam().out);
    // A quaternion and its negation are the same rotation, so the dot product of equal rotations
    // is 1 or -1. Yaws of -90 and 270 show this: their half angles, -45 and 135, have opposite
    // sines and cosines.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        // Each angle must land in 0 up to but not including 360, so -20 comes back as 340, and a
        // full turn has to be reported as 0.
        EXPECT_LT(e[i], 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{45, 30, 10}, {45, 30, 10}},
                                           EulerCase{{-20, 200, -5}, {340, 200, 355}},
                                           EulerCase{{90, 40, 0}, {90, 40, 0}}));

class TransformTest : public RuntimeFixture {};

TEST_F(TransformTest, EulerSetterReadsBackExactlyAndWraps) {
    Transform& t = runtime->CreateObject("t")->transform();
    t.SetLocalEulerAngles(Vec3(0, -90, 0));
    // The exact comparison holds the setter to wrapping the angle without rounding error, which a
    // trip through a quaternion could bring in.
    EXPECT_EQ(t.localEulerAngles().y, 270.0f);
    t.SetLocalEulerAngles(Vec3(0, 0, 0));
    EXPECT_EQ(t.eulerAngles(), Vec3(0, 0, 0));
}

TEST_F(TransformTest, ChildFollowsParentPoseAndSetParentKeepsWorldPose) {
    GameObject* parent = runtime->CreateObject("parent");
    GameObject* child = runtime->CreateObject("child", &parent->transform());
    parent->transform().SetPosition(Vec3(10, 0, 0));
    parent->transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    parent->transform().SetLocalScale(Vec3(2));
    child->transform().SetLocalPosition(Vec3(0, 0, 1));
    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), a yaw
    // of 90 turns it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    ExpectNear(child->transform().position(), Vec3(12, 0, 0));
    ExpectNear(child->transform().forward(), Vec3(1, 0, 0));
    ExpectNear(child->transform().InverseTransformPoint(Vec3(12, 0, 0)), Vec3(0));

    // Passing true keeps the world pose, so the child has to take over what the parent supplied:
    // the position of 12 and the scale of 2.
    child->transform().SetParent(nullptr, true);
    ExpectNear(child->transform().position(), Vec3(12, 0, 0));
    ExpectNear(child->transform().lossyScale(), Vec3(2));
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(TransformTest, FindWalksChildPathsByName) {
    GameObject* root = runtime->CreateObject("root");
    GameObject* a = runtime->CreateObject("a", &root->transform());
    GameObject* b = runtime->CreateObject("b", &a->transform());
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    // Each part of a path is matched among direct children, so a grandchild is not found by its
    // bare name.
    EXPECT_EQ(root->transform().Find("b"), nullptr);
    EXPECT_EQ(root->transform().GetChild(0), &a->transform());
}

TEST_F(TransformTest, DeactivatedParentHidesChildFromHierarchy) {
    GameObject* root = runtime->CreateObject("root");
    GameObject* a = runtime->CreateObject("a", &root->transform());
    root->SetActive(false);
    // The child's own flag is untouched by its parent's; only the combined state changes, and it
    // recovers as soon as the child is detached, with no SetActive call on the child.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    a->transform().SetParent(nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
}

}  // namespace
}  // namespace velmora
