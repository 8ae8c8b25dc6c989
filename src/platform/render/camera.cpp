/*
 * Converts between world, viewport and screen points, builds picking rays and supplies the view
 * volume for culling. Screen conversions go through viewport coordinates, where 0 to 1 spans the
 * view, and ViewportToCameraSpace undoes the projection for both rays and points. Enabled cameras
 * sit in one shared registry, which main() searches in order of enabling.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/screen.h"

namespace velmora {

namespace {
// Enabled cameras of the running runtime. Every camera leaves it in OnDisable,
// which the runtime also calls when it tears its objects down.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    Registry().push_back(this);
}

void Camera::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->gameObject().CompareTag(kMainCameraTag))
            return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

float Camera::aspect() const {
    // Zero, the value ResetAspect stores, or a negative one means the screen's ratio applies.
    if (aspect_ > 0.0f)
        return aspect_;
    return gameObject().runtime().Get<Screen>().aspect();
}

int Camera::pixelWidth() const {
    return gameObject().runtime().Get<Screen>().width();
}

int Camera::pixelHeight() const {
    return gameObject().runtime().Get<Screen>().height();
}

Mat4 Camera::worldToCameraMatrix() const {
    // The inverse of the camera's pose; its scale plays no part in the view.
    const Transform& t = transform();
    // The conjugate of a unit quaternion is its inverse, hence the normalize. The translation is
    // applied first, then the rotation.
    return glm::mat4_cast(glm::conjugate(glm::normalize(t.rotation()))) *
           glm::translate(Mat4(1.0f), -t.position());
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Frustum Camera::frustum() const {
    const View view{fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, aspect()};
    // Rebuilt only when the transform was written since the last build or a lens value differs.
    // The lens fields are public and change without notice, so they are compared by value; a new
    // field that affects projectionMatrix must also go into View.
    if (!frustumKnown_ || transform().ChangedSince(frustumAt_) || view != frustumOf_) {
        frustumAt_ = Transform::writeCount();
        frustumOf_ = view;
        frustum_ = Frustum(projectionMatrix() * worldToCameraMatrix());
        frustumKnown_ = true;
    }
    return frustum_;
}

Vec3 Camera::ViewportToCameraSpace(const Vec3& v, float z) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    if (orthographic)
        return Vec3(nx * orthographicSize * aspect(), ny * orthographicSize, z);
    // With a 90 degree field of view, aspect 2 and z 10, viewport (1, 0.5) gives nx 1, ny 0 and
    // the point (20, 0, 10).
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    return Vec3(nx * tanHalf * aspect() * z, ny * tanHalf * z, z);
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    const Transform& t = transform();
    Quat rot = glm::normalize(t.rotation());
    // The ray starts on the near plane, as a picking ray should.
    Vec3 nearPoint = ViewportToCameraSpace(viewport, nearClipPlane);
    // In camera space the eye is the origin, so a perspective ray runs along the near point
    // itself; orthographic rays all run straight forward.
    Vec3 dir = orthographic ? Vec3(0, 0, 1) : glm::normalize(nearPoint);
    return Ray{t.position() + rot * nearPoint, rot * dir};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec3 c = Vec3(worldToCameraMatrix() * Vec4(world, 1.0f));
    Vec4 clip = projectionMatrix() * Vec4(c, 1.0f);
    float w = clip.w;
    if (std::fabs(w) < 1e-12f)
        w = std::copysign(1e-12f, w);
    return Vec3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, c.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Transform& t = transform();
    // screen.z is depth along the forward axis, not distance from the eye, which matches the z
    // that WorldToScreenPoint returns.
    Vec3 c = ViewportToCameraSpace(ScreenToViewportPoint(screen), screen.z);
    return t.position() + glm::normalize(t.rotation()) * c;
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    return Vec3(v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z);
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    return Vec3(s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z);
}

}  // namespace velmora
