/*
 * Turns a grid size, a span and a set of angles into a camera pose, and tests a pose by projecting
 * the grid's corners through a lens. Framing derives the view direction from the angles and passes
 * it to GetCameraPosition; the menu and game framings differ only in span and yaw.
 * ProjectToViewport and GridInView go the other way, from a pose back to the screen. Nothing here
 * keeps state, so results depend on the arguments alone.
 */
#include "presentation/camera_framing.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace velmora {

namespace {

constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 1000.0f;

Mat4 ViewMatrix(const CameraPose& pose) {
    Mat4 cameraToWorld = glm::translate(Mat4(1.0f), pose.position) * glm::mat4_cast(EulerToQuat(pose.euler));
    return glm::inverse(cameraToWorld);
}

}  // namespace

float HorizontalFieldOfView(float verticalDegrees, float aspect) {
    return 2.0f * std::atan(std::tan(glm::radians(verticalDegrees) * 0.5f) * aspect);
}

Vec3 GetCameraPosition(const Vec3& centre, float width, const Vec3& forward, float hfov) {
    // Half the width is the side opposite half the angle: a width of 25 at 90 degrees gives 12.5.
    float distance = width / (2.0f * std::tan(hfov / 2.0f));
    float height = std::fabs(forward.y * distance);
    // With `forward` pointing down, k equals the distance: for forward.y -0.8 and distance 10 the
    // height is 8 and k is 10. A level direction has no solution, as forward.y is the divisor.
    float k = -height / forward.y;
    return Vec3(centre.x - forward.x * k, centre.y + height, centre.z - forward.z * k);
}

Vec3 BoardCentre(glm::ivec2 size) {
    return Vec3(static_cast<float>(size.x) * 0.5f, 0.0f, static_cast<float>(size.y) * 0.5f);
}

CameraPose Framing(glm::ivec2 size, float span, float yaw, float pitch, float roll, float hfov) {
    CameraPose pose;
    pose.euler = Vec3(pitch, yaw, roll);
    Vec3 forward = EulerToQuat(pose.euler) * Vec3(0.0f, 0.0f, 1.0f);
    pose.position = GetCameraPosition(BoardCentre(size), span, forward, hfov);
    return pose;
}

CameraPose MenuFraming(glm::ivec2 size, float pitch, float roll, float hfov) {
    // The span is an integer sum, made a float afterwards.
    return Framing(size, static_cast<float>(size.x + kMenuMargin), kMenuYaw, pitch, roll, hfov);
}

CameraPose GameFraming(glm::ivec2 size, float pitch, float roll, float hfov) {
    return Framing(size, kGameSpan, kGameYaw, pitch, roll, hfov);
}

std::optional<Vec3> ProjectToViewport(const Vec3& world, const CameraPose& pose, float fovDegrees,
                                      float aspect) {
    Mat4 projection = glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, kNearPlane, kFarPlane);
    Vec4 clip = projection * ViewMatrix(pose) * Vec4(world, 1.0f);
    // Here w is the depth along the camera's z. Dividing by a negative one would mirror a point
    // behind the camera onto the screen.
    if (clip.w <= 0.0f)
        return std::nullopt;
    return Vec3(clip) / clip.w;
}

bool GridInView(glm::ivec2 size, const CameraPose& pose, float fovDegrees, float aspect) {
    const float w = static_cast<float>(size.x);
    const float h = static_cast<float>(size.y);
    for (Vec3 corner : {Vec3(0, 0, 0), Vec3(w, 0, 0), Vec3(0, 0, h), Vec3(w, 0, h)}) {
        std::optional<Vec3> ndc = ProjectToViewport(corner, pose, fovDegrees, aspect);
        // Depth is tested against -1..1 too, the range of the _NO projection, so a corner beyond
        // the near or far plane fails.
        if (!ndc || std::fabs(ndc->x) > 1.0f || std::fabs(ndc->y) > 1.0f || std::fabs(ndc->z) > 1.0f)
            return false;
    }
    return true;
}

}  // namespace velmora
