/*
 * Converts between Euler degrees and quaternions, and wraps and steps values. Both conversions
 * rely on the same rotation order, so a change to one must be matched in the other.
 */
#include "platform/core/math.h"

#include <cmath>

namespace velmora {

Quat EulerToQuat(const Vec3& d) {
    const Vec3 up(0, 1, 0), right(1, 0, 0), forward(0, 0, 1);
    Quat qy = glm::angleAxis(glm::radians(d.y), up);
    Quat qx = glm::angleAxis(glm::radians(d.x), right);
    Quat qz = glm::angleAxis(glm::radians(d.z), forward);
    // The rightmost factor acts first on a vector: roll, then pitch, then yaw.
    return qy * qx * qz;
}

Vec3 QuatToEuler(const Quat& q) {
    // Rows of R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float r12 = m[2][1];
    // This element is -sin(pitch); rounding can push it just past 1, where asin would give NaN.
    float sx = glm::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Pitch at +-90: yaw and roll turn about the same axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    // asin yields -90 to 90, so a pitch of -30 is returned as 330.
    return Vec3(WrapAngle360(glm::degrees(x)), WrapAngle360(glm::degrees(y)), WrapAngle360(glm::degrees(z)));
}

float WrapAngle360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0)
        a += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360, which must become 0.
    if (a >= 360.0f)
        a -= 360.0f;
    return a;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    float d = WrapAngle360(to - from);
    if (d > 180.0f)
        d -= 360.0f;
    return d;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents overshooting and jittering around it.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero test matters for a negative maxDistance, where the first test fails and the
    // division would be by zero.
    if (len <= maxDistance || len == 0.0f)
        return target;
    return current + d / len * maxDistance;
}

}  // namespace velmora
