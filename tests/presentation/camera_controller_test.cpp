// The camera controller on a bare camera: the lens it starts from, the menu and
// game framings, the turn back to yaw 0, the opening zoom, and the corners of
// the smallest and the largest lot on a 9:16 screen in both views.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "level/level.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "presentation/camera_controller.h"
#include "presentation/camera_framing.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

class CameraControllerTest : public testing::RuntimeFixture {
  protected:
    // The order matters: screen size, pitch and authored lens are in place before the controller
    // is added and the first frame runs, because the controller derives its horizontal field of
    // view from them when it starts.
    CameraControllerTest() {
        runtime->Get<Screen>().SetSize(1080, 1920);
        GameObject* object = runtime->CreateObject("Main Camera");
        object->SetTag(Camera::kMainCameraTag);
        object->transform().SetEulerAngles(Vec3(kCameraPitch, 0, 0));
        camera = &object->AddComponent<Camera>();
        camera->fieldOfView = kCameraAuthoredFieldOfView;
        object->AddComponent<CameraController>();
        Frames(1);
    }

    static std::unique_ptr<Level> Lot(int columns, int rows) {
        auto level = std::make_unique<Level>();
        level->size = {columns, rows};
        return level;
    }

    Camera* camera = nullptr;
    // Keeps each level alive until the test ends. The levels are held by pointer, so the
    // references taken from them stay valid when the vector grows.
    std::vector<std::unique_ptr<Level>> lots;
};

TEST_F(CameraControllerTest, StartTakesTheHorizontalFieldOfViewFromTheAuthoredLensThenOpensAt45) {
    ASSERT_EQ(CameraController::MainCamera, camera);
    EXPECT_NEAR(CameraController::hfov, HorizontalFieldOfView(kCameraAuthoredFieldOfView, 9.0f / 16.0f),
                1e-6f);
    // The opening zoom may already have moved the lens a little during the fixture's first frame,
    // hence the half degree of slack.
    EXPECT_LE(camera->fieldOfView, CameraController::kOpeningFieldOfView + 0.5f);
}

TEST_F(CameraControllerTest, MenuFramingOfASixByTenLotCentresItAndFitsASpanOfEleven) {
    const Level& level = *lots.emplace_back(Lot(6, 10));
    CameraController::Init(level);
    EXPECT_EQ(CameraController::Euler(), Vec3(kCameraPitch, 0, 0));
    const Vec3 centre(3, 0, 5);
    const Vec3 toCentre = centre - CameraController::Position();
    // A dot product of 1 between the two unit vectors means that the lot's centre lies exactly on
    // the line of sight.
    EXPECT_NEAR(glm::dot(glm::normalize(toCentre), CameraController::Forward()), 1.0f, 1e-6f);
    // At distance d the view is 2 * d * tan(hfov / 2) wide, hfov being in radians. Solving for a
    // width of 11 gives the expected distance. No time passes after Init, so it must place the
    // camera at once.
    EXPECT_NEAR(glm::length(toCentre), 11.0f / (2.0f * std::tan(CameraController::hfov / 2.0f)), 1e-3f);
}

TEST_F(CameraControllerTest,
       GameViewSpansTwentyFiveWhateverTheSizeAndTheMenuViewBringsTheYawBackToExactlyZero) {
    const Level& level = *lots.emplace_back(Lot(6, 10));
    CameraController::Init(level);
    CameraController::ChangeAngleToGamePosition(level);
    Advance(0.6);
    EXPECT_EQ(CameraController::Euler(), Vec3(kCameraPitch, 345, 0));  // -15 reads back wrapped
    const float span25 = 25.0f / (2.0f * std::tan(CameraController::hfov / 2.0f));
    // The same 6 by 10 lot that filled a span of 11 in the menu view is now seen from the distance
    // at which 25 fits.
    EXPECT_NEAR(glm::length(Vec3(3, 0, 5) - CameraController::Position()), span25, 1e-3f);

    CameraController::ChangeAngleToMenuPosition(level);
    // Brought to -15 first, the yaw climbs straight to 0: halfway it reads -7.5,
    // not the 172.5 of a turn down from 345.
    Advance(0.25);
    // -7.5 reads back as 352.5. The degree of slack allows for the frame on which the quarter
    // second ends.
    EXPECT_NEAR(CameraController::Euler().y, 352.5f, 1.0f);
    Advance(0.3);
    // Compared exactly, so the move has to finish by setting its target and not merely come close
    // to it.
    EXPECT_EQ(CameraController::Euler(), Vec3(kCameraPitch, 0, 0));
    const Vec3 toCentre = Vec3(3, 0, 5) - CameraController::Position();
    EXPECT_NEAR(glm::length(toCentre), 11.0f / (2.0f * std::tan(CameraController::hfov / 2.0f)), 1e-3f);
}

TEST_F(CameraControllerTest, OpeningZoomOvershootsSixtyAndEndsAtExactlySixtyBeforeItsAction) {
    camera->fieldOfView = CameraController::kOpeningFieldOfView;
    CameraController& controller = *CameraController::instance;
    // The opening zoom begun at start would otherwise keep writing the same field of view as the
    // routine under test.
    controller.StopAllRoutines();
    float highest = 0;
    int completions = 0;
    float atCompletion = 0;
    double startedAt = runtime->time().time();
    double completedAt = 0;
    controller.StartRoutine(controller.FovAnimation([&] {
        ++completions;
        atCompletion = camera->fieldOfView;
        completedAt = runtime->time().time();
    }));
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // Sampled after every frame because the overshoot is gone again by the end.
        highest = std::max(highest, camera->fieldOfView);
    }
    EXPECT_GT(highest, 60.0f);
    EXPECT_EQ(completions, 1);
    // The action must find the final value already set, so the last write to the lens has to come
    // before the call.
    EXPECT_EQ(atCompletion, 60.0f);
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_GE(completedAt - startedAt, CameraController::kFovAnimationDuration - 1e-4);
    // The action may come up to two sixtieths of a second late, as a routine can only notice its
    // end on a frame.
    EXPECT_LT(completedAt - startedAt, CameraController::kFovAnimationDuration + 2.0 / 60.0);
}

// The four corners of the lot, through the real camera, on a 1080 x 1920
// screen and after the window is resized to landscape, a square and back.
TEST_F(CameraControllerTest, SmallestAndLargestLotsAreWhollyOnScreenInBothViewsAtEveryAspect) {
    // The same camera and controller serve every combination, so each new screen size is a resize
    // of a running view and not a fresh start.
    for (Vec2i screen : {Vec2i{1080, 1920}, Vec2i{1920, 1080}, Vec2i{1000, 1000}, Vec2i{1080, 2400}})
        for (Vec2i size : {Vec2i{4, 6}, Vec2i{12, 16}}) {
            runtime->Get<Screen>().SetSize(screen.x, screen.y);
            const Level& level = *lots.emplace_back(Lot(size.x, size.y));
            for (bool gameView : {false, true}) {
                CameraController::Init(level);
                if (gameView)
                    CameraController::ChangeAngleToGamePosition(level);
                // Lets the turn and the move come to rest before the corners are projected.
                Advance(0.6);
                for (float fov :
                     {CameraController::kOpeningFieldOfView, CameraController::kPlayFieldOfView}) {
                    // Set by hand after the wait, so that a zoom still running cannot decide the
                    // lens. The narrower opening lens shows less and is the harder one to fit.
                    camera->fieldOfView = fov;
                    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
                    for (Vec3 corner : {Vec3(0, 0, 0), Vec3(w, 0, 0), Vec3(0, 0, h), Vec3(w, 0, h)}) {
                        const Vec3 p = camera->WorldToScreenPoint(corner);
                        // Checked together with x and y because a point behind the camera can
                        // still project to coordinates that look on screen.
                        EXPECT_GT(p.z, 0.0f);
                        EXPECT_TRUE(p.x > 0 && p.x < static_cast<float>(screen.x) && p.y > 0 &&
                                    p.y < static_cast<float>(screen.y))
                            << screen.x << "x" << screen.y << " screen, lot " << size.x << "x" << size.y
                            << (gameView ? " game" : " menu") << " fov " << fov << " corner " << corner.x
                            << "," << corner.z << " at " << p.x << "," << p.y;
                    }
                }
            }
        }
}

TEST_F(CameraControllerTest, AResizeTakesTheFieldOfViewAgainAndReframesAtOnce) {
    const Level& level = *lots.emplace_back(Lot(6, 10));
    CameraController::ChangeAngleToGamePosition(level);
    Advance(0.6);
    runtime->Get<Screen>().SetSize(1920, 1080);
    Frames(1);
    // Wider than 3:4, the window is framed as a 3:4 one: closer than the
    // narrow portrait reference would put it.
    EXPECT_NEAR(CameraController::hfov, HorizontalFieldOfView(kCameraAuthoredFieldOfView, 0.75f), 1e-6f);
    // A taller phone than the reference takes its own aspect, and the camera
    // stands where the span fills the new lens at once.
    runtime->Get<Screen>().SetSize(1080, 2400);
    Frames(1);
    // 1080 / 2400 is 0.45, narrower than the 9:16 reference of 0.5625, and is used as it is; only
    // the wide window above was held to 0.75.
    EXPECT_NEAR(CameraController::hfov, HorizontalFieldOfView(kCameraAuthoredFieldOfView, 0.45f), 1e-6f);
    const Vec3 toCentre = Vec3(3, 0, 5) - CameraController::Position();
    // The controller was told nothing after the resize and had a single frame, so it must reframe
    // by itself and without an animated move.
    EXPECT_NEAR(glm::length(toCentre), kGameSpan / (2.0f * std::tan(CameraController::hfov / 2.0f)), 1e-3f);
    EXPECT_NEAR(glm::dot(glm::normalize(toCentre), CameraController::Forward()), 1.0f, 1e-5f);
}

TEST_F(CameraControllerTest, MoveFitsTheDiagonalWithoutTurning) {
    const Level& level = *lots.emplace_back(Lot(6, 8));
    CameraController::Init(level);
    const Vec3 euler = CameraController::Euler();
    CameraController::Move(level);
    Advance(0.6);
    EXPECT_EQ(CameraController::Euler(), euler);
    // The diagonal of a 6 by 8 lot is 10, and one unit is added as a margin. The camera then
    // stands where that width fills the view, looking from the same angle as before.
    const float width = std::sqrt(36.0f + 64.0f) + 1.0f;  // 11
    EXPECT_NEAR(glm::length(Vec3(3, 0, 4) - CameraController::Position()),
                width / (2.0f * std::tan(CameraController::hfov / 2.0f)), 1e-3f);
}

}  // namespace
}  // namespace velmora
