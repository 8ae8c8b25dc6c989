/*
 * Checks the camera's conversions between world, screen and viewport, and the choice of the main
 * camera. Cameras are built from a position and Euler angles, points are projected, and the pixels
 * are compared with values worked out by hand or sent back again. The expected numbers rest on the
 * fixture's 1080 by 1920 screen, with pixel (0, 0) at the lower left and z holding the depth along
 * the view direction. One test resizes that screen and expects the aspect to follow.
 */
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

// Compares axis by axis, so a failure shows which component is off.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public RuntimeFixture {
  protected:
    // The tag defaults to the main camera's, and the tag and pose are set before the Camera
    // component is added.
    Camera& MakeCamera(const Vec3& position, const Vec3& euler, std::string tag = Camera::kMainCameraTag) {
        GameObject* go = runtime->CreateObject("Camera");
        go->SetTag(tag);
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

// Poses the game uses: straight ahead, the board's menu look (pitched down) and
// its game look (turned 15 degrees to the left), and a quarter turn.
const Vec3 kPoses[] = {{0, 0, 0}, {50, 0, 0}, {50, -15, 0}, {0, 90, 0}, {30, 200, 10}};

TEST_F(CameraTest, RayThroughScreenCentreRunsAlongForwardFromTheNearPlane) {
    for (const Vec3& euler : kPoses) {
        SCOPED_TRACE(::testing::Message() << "euler " << euler.x << " " << euler.y << " " << euler.z);
        Camera& cam = MakeCamera(Vec3(3, 12, -4), euler);
        Ray ray = cam.ScreenPointToRay(Vec3(540, 960, 0));
        Vec3 forward = cam.transform().forward();
        ExpectNear(ray.direction, forward, 1e-5f);
        // The ray starts on the near plane, not at the camera's position.
        ExpectNear(ray.origin, Vec3(3, 12, -4) + forward * cam.nearClipPlane, 1e-4f);
        // Removes this pose's camera before the next one is made, so they do not pile up in the
        // runtime.
        runtime->DestroyImmediate(&cam.gameObject());
    }
}

TEST_F(CameraTest, ScreenIsNotMirrored) {
    // Right of the camera is a larger x, above it a larger y, whatever the pose.
    for (const Vec3& euler : kPoses) {
        SCOPED_TRACE(::testing::Message() << "euler " << euler.x << " " << euler.y << " " << euler.z);
        Camera& cam = MakeCamera(Vec3(1, 2, 3), euler);
        const Transform& t = cam.transform();
        Vec3 ahead = t.position() + t.forward() * 10.0f;
        Vec3 centre = cam.WorldToScreenPoint(ahead);
        ExpectNear(centre, Vec3(540, 960, 10));
        Vec3 right = cam.WorldToScreenPoint(ahead + t.right());
        // At depth 10 half the view is about 5.77 high, or 960 pixels, so one unit covers about
        // 166: x comes to about 706 here, and y to about 1126 for the point above.
        EXPECT_GT(right.x, 600.0f);
        EXPECT_NEAR(right.y, 960.0f, 1e-2f);
        Vec3 up = cam.WorldToScreenPoint(ahead + t.up());
        EXPECT_GT(up.y, 1000.0f);
        EXPECT_NEAR(up.x, 540.0f, 1e-2f);
        runtime->DestroyImmediate(&cam.gameObject());
    }
    // In world terms: a camera looking along +z sees +x on its right.
    Camera& cam = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 0));
    EXPECT_GT(cam.WorldToScreenPoint(Vec3(1, 0, 5)).x, cam.WorldToScreenPoint(Vec3(-1, 0, 5)).x);
}

TEST_F(CameraTest, VerticalFieldOfViewAndAspectPlaceTheScreenEdges) {
    Camera& cam = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 0));
    // Half of a vertical field of view of 60 degrees.
    float tanHalf = std::tan(glm::radians(30.0f));
    float aspect = 1080.0f / 1920.0f;
    // At depth 10 the upper edge of the view is at y = 5.77, which must land on the top pixel row,
    // 1920.
    ExpectNear(cam.WorldToScreenPoint(Vec3(0, tanHalf * 10, 10)), Vec3(540, 1920, 10));
    ExpectNear(cam.WorldToScreenPoint(Vec3(-tanHalf * aspect * 10, -tanHalf * 10, 10)), Vec3(0, 0, 10));
    EXPECT_LT(cam.WorldToScreenPoint(Vec3(0, 0, -5)).z, 0.0f);  // behind

    // The aspect follows the screen unless set.
    runtime->Get<Screen>().SetSize(1000, 500);
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    // With aspect 2 the right edge is twice as far out as the upper one, at x = 11.55, and the
    // vertical centre is now 250.
    ExpectNear(cam.WorldToScreenPoint(Vec3(tanHalf * 2 * 10, 0, 10)), Vec3(1000, 250, 10));
    cam.SetAspect(0.5f);
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5f);
    cam.ResetAspect();
    // Back to the resized screen's 2, neither the 0.5 set by hand nor the 0.5625 of the first
    // size.
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
}

TEST_F(CameraTest, ScreenRayAndWorldPointRoundTrip) {
    // Includes a corner and a point near the opposite edge, where a wrong scale or aspect shows
    // more than at the centre.
    const Vec3 screens[] = {{0, 0, 0}, {200, 1500, 0}, {1079, 3, 0}, {540, 960, 0}};
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera(Vec3(3, 14, -6), Vec3(55, -15, 0));
        cam.orthographic = ortho;
        cam.orthographicSize = 8;
        for (const Vec3& s : screens) {
            SCOPED_TRACE(::testing::Message() << (ortho ? "ortho " : "persp ") << s.x << "," << s.y);
            Ray ray = cam.ScreenPointToRay(s);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // Any point along the ray must project to the pixel it came from; 17 is just one such
            // distance.
            Vec3 hit = cam.WorldToScreenPoint(ray.GetPoint(17.0f));
            EXPECT_NEAR(hit.x, s.x, 1e-2f);
            EXPECT_NEAR(hit.y, s.y, 1e-2f);
            // Here z is a depth and not a pixel value, so projecting the point again must return
            // the same 7.5.
            Vec3 world = cam.ScreenToWorldPoint(Vec3(s.x, s.y, 7.5f));
            ExpectNear(cam.WorldToScreenPoint(world), Vec3(s.x, s.y, 7.5f), 1e-2f);
        }
        runtime->DestroyImmediate(&cam.gameObject());
    }
}

TEST_F(CameraTest, ViewportAndScreenConvert) {
    Camera& cam = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 0));
    // A quarter of 1080 is 270 and half of 1920 is 960, while the depth passes through unchanged.
    ExpectNear(cam.ViewportToScreenPoint(Vec3(0.25f, 0.5f, 3)), Vec3(270, 960, 3));
    ExpectNear(cam.ScreenToViewportPoint(Vec3(1080, 0, 1)), Vec3(1, 0, 1));
}

TEST_F(CameraTest, MainIsTheFirstActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // An active camera with another tag must not be picked, even when it is the only one there.
    Camera& other = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 0), "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 0));
    Camera& second = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 0));
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    // The choice falls to the next tagged camera in order of creation once the first one's object
    // is inactive.
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The list leaves out the inactive and the disabled camera but ignores tags, so the untagged
    // one remains.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras().front(), &other);
}

}  // namespace
}  // namespace velmora
