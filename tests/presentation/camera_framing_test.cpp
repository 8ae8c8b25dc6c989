#include "presentation/camera_framing.h"

#include <cmath>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const float kHfov = HorizontalFieldOfView(kCameraAuthoredFieldOfView, kCameraAspect);

float Distance(const CameraPose& pose, glm::ivec2 size) {
    return glm::length(pose.position - BoardCentre(size));
}

TEST(CameraFramingTest, HorizontalFieldOfViewNarrowsWithAPortraitAspect) {
    EXPECT_NEAR(HorizontalFieldOfView(60.0f, 1.0f), glm::radians(60.0f), 1e-5f);
    // tan(30 deg) * 9/16 = 0.32476; 2 atan of it = 35.98 deg.
    EXPECT_NEAR(glm::degrees(HorizontalFieldOfView(60.0f, 9.0f / 16.0f)), 35.983f, 1e-3f);
}

TEST(CameraFramingTest, CameraPositionKeepsTheCentreOnTheViewingRay) {
    const Vec3 centre(3, 0, 5);
    const Vec3 forward = EulerToQuat(Vec3(60, -15, 0)) * Vec3(0, 0, 1);
    const float hfov = 0.8f;
    Vec3 position = GetCameraPosition(centre, 11.0f, forward, hfov);
    float expected = 11.0f / (2.0f * std::tan(hfov / 2.0f));
    EXPECT_NEAR(glm::length(centre - position), expected, 1e-4f);
    Vec3 towardsCentre = glm::normalize(centre - position);
    EXPECT_NEAR(glm::dot(towardsCentre, forward), 1.0f, 1e-6f);
    EXPECT_GT(position.y, 0.0f);
}

TEST(CameraFramingTest, MenuSpanFollowsTheWidthAndGameSpanIsFixed) {
    // 6 x 10: centre (3, 0, 5), span 11 in the menu; 25 in the game whatever the size.
    CameraPose menu = MenuFraming({6, 10}, kCameraPitch, 0.0f, kHfov);
    EXPECT_EQ(menu.euler, Vec3(kCameraPitch, 0, 0));
    EXPECT_NEAR(Distance(menu, {6, 10}), 11.0f / (2.0f * std::tan(kHfov / 2.0f)), 1e-4f);

    CameraPose small = GameFraming({4, 6}, kCameraPitch, 0.0f, kHfov);
    CameraPose large = GameFraming({12, 16}, kCameraPitch, 0.0f, kHfov);
    EXPECT_EQ(small.euler, Vec3(kCameraPitch, -15, 0));
    EXPECT_NEAR(Distance(small, {4, 6}), 25.0f / (2.0f * std::tan(kHfov / 2.0f)), 1e-4f);
    EXPECT_NEAR(Distance(large, {12, 16}), Distance(small, {4, 6}), 1e-4f);
}

TEST(CameraFramingTest, BoardIsSeenUnmirroredFromTheBottom) {
    CameraPose menu = MenuFraming({6, 8}, kCameraPitch, 0.0f, kHfov);
    Vec3 bottomLeft = *ProjectToViewport(Vec3(0, 0, 0), menu, 60.0f, kCameraAspect);
    Vec3 bottomRight = *ProjectToViewport(Vec3(6, 0, 0), menu, 60.0f, kCameraAspect);
    Vec3 topLeft = *ProjectToViewport(Vec3(0, 0, 8), menu, 60.0f, kCameraAspect);
    Vec3 centre = *ProjectToViewport(BoardCentre({6, 8}), menu, 60.0f, kCameraAspect);
    EXPECT_GT(bottomRight.x, bottomLeft.x);  // board +x is screen right
    EXPECT_GT(topLeft.y, bottomLeft.y);      // board +z is screen up
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
    EXPECT_FALSE(ProjectToViewport(menu.position - Vec3(0, 0, 1), menu, 60.0f, kCameraAspect).has_value());
}

// Every grid size the levels use, in both framings, at the lens the opening zoom
// settles on (the zoom starts closer, on the empty lot behind the start panel).
TEST(CameraFramingTest, EveryGridFromSmallestToLargestIsWhollyInView) {
    for (int columns = 4; columns <= 12; ++columns) {
        for (int rows = 6; rows <= 16; ++rows) {
            glm::ivec2 size{columns, rows};
            for (const CameraPose& pose : {MenuFraming(size, kCameraPitch, 0.0f, kHfov),
                                           GameFraming(size, kCameraPitch, 0.0f, kHfov)}) {
                for (float fov : {kCameraPlayFieldOfView}) {
                    EXPECT_TRUE(GridInView(size, pose, fov, kCameraAspect))
                        << columns << " x " << rows << " yaw " << pose.euler.y << " fov " << fov;
                }
            }
        }
    }
}

TEST(CameraFramingTest, CornersOfTheSmallestAndLargestGridLandOnScreen) {
    for (glm::ivec2 size : {glm::ivec2{4, 6}, glm::ivec2{12, 16}}) {
        const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
        CameraPose game = GameFraming(size, kCameraPitch, 0.0f, kHfov);
        for (Vec3 corner : {Vec3(0, 0, 0), Vec3(w, 0, 0), Vec3(0, 0, h), Vec3(w, 0, h)}) {
            std::optional<Vec3> ndc =
                ProjectToViewport(corner, game, kCameraOpeningFieldOfView, kCameraAspect);
            ASSERT_TRUE(ndc.has_value());
            EXPECT_LT(std::fabs(ndc->x), 1.0f);
            EXPECT_LT(std::fabs(ndc->y), 1.0f);
        }
    }
}

TEST(CameraFramingTest, GridTooWideForTheGameSpanIsNotInView) {
    // The game span is fixed at 25: a 36-column grid spills over the sides.
    glm::ivec2 size{36, 16};
    EXPECT_FALSE(GridInView(size, GameFraming(size, kCameraPitch, 0.0f, kHfov), kCameraPlayFieldOfView,
                            kCameraAspect));
    // The menu span grows with the width, so the same grid fits there.
    EXPECT_TRUE(GridInView(size, MenuFraming(size, kCameraPitch, 0.0f, kHfov), kCameraPlayFieldOfView,
                           kCameraAspect));
}

}  // namespace
}  // namespace velmora
