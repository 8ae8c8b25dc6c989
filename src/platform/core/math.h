#pragma once
// Vector maths of the runtime: GLM types with the engine's conventions on top.
// Angles are degrees; glm::radians and glm::degrees convert. A positive yaw (rotation about +y) turns +z
// towards +x; Euler angles apply z, then x, then y (roll, pitch, yaw), so that the yaw is always the
// outermost turn.

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Rotation from Euler angles in degrees (x pitch, y yaw, z roll).
Quat EulerToQuat(const Vec3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 QuatToEuler(const Quat& rotation);

// Angle in [0, 360).
float WrapAngle360(float degrees);
// Shortest signed difference from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);

}  // namespace velmora
