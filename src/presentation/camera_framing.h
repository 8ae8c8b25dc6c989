#pragma once
// The maths of the game camera's framings: where the camera stands so that a
// chosen span of the board fills its horizontal field of view, and whether the
// whole grid is then on screen. Shared by the camera controller and the level
// checker, so both agree on what a player sees.

#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/math.h"

namespace velmora {

// The game camera as it stands in the scene before the opening zoom.
// The authored field of view only sets `hfov`; the lens then opens at 45 and
// settles at 60 (overshooting above it), so framings are checked at both.
inline constexpr float kCameraAuthoredFieldOfView = 50.0f;  // vertical, degrees
inline constexpr float kCameraAspect = 9.0f / 16.0f;        // width / height, portrait
inline constexpr float kCameraPitch = 60.0f;                // degrees, positive looks down
inline constexpr float kCameraOpeningFieldOfView = 45.0f;
inline constexpr float kCameraPlayFieldOfView = 60.0f;

inline constexpr float kMenuYaw = 0.0f;
inline constexpr int kMenuMargin = 5;  // the menu span is the grid width plus this
inline constexpr float kGameYaw = -15.0f;
inline constexpr float kGameSpan = 25.0f;

// Position and Euler angles (degrees: x pitch, y yaw, z roll) of the camera.
struct CameraPose {
    Vec3 position{0.0f};
    Vec3 euler{0.0f};
};

// Horizontal field of view in radians of a lens with vertical field of view
// `verticalDegrees` and aspect `aspect` (width / height).
float HorizontalFieldOfView(float verticalDegrees, float aspect);

// The camera position from which `width` exactly fills the horizontal field of
// view `hfov` (radians) when looking along `forward` (unit, pointing down) at `centre`.
Vec3 GetCameraPosition(const Vec3& centre, float width, const Vec3& forward, float hfov);

// The board's centre for a grid of size.x columns and size.y rows.
Vec3 BoardCentre(glm::ivec2 size);

// A framing at yaw `yaw` (degrees) that fits `span` into `hfov`, keeping pitch and roll.
CameraPose Framing(glm::ivec2 size, float span, float yaw, float pitch, float roll, float hfov);
// Looking straight along the board, the grid width plus the margin in view.
CameraPose MenuFraming(glm::ivec2 size, float pitch, float roll, float hfov);
// Turned 15 degrees to the left, a fixed span of 25 in view.
CameraPose GameFraming(glm::ivec2 size, float pitch, float roll, float hfov);

// World point to normalised device coordinates (-1..1 across the screen) through a
// left-handed perspective lens: the camera looks along its own +z, its +x is screen
// right. Nothing for a point behind the camera.
std::optional<Vec3> ProjectToViewport(const Vec3& world, const CameraPose& pose, float fovDegrees,
                                      float aspect);

// Whether the four corners of the grid, (0,0,0), (W,0,0), (0,0,H) and (W,0,H),
// all land on screen.
bool GridInView(glm::ivec2 size, const CameraPose& pose, float fovDegrees, float aspect);

}  // namespace velmora
