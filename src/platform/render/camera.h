#pragma once
// A view into the world. The camera looks along its object's +z with +y up and
// +x to the right; with the world's frame (x right of the board, z towards its
// top, y up) that is a left-handed view, so the view and projection here are the
// left-handed ones and nothing on screen is mirrored: a point to the camera's
// right lands at a larger screen x, a point above it at a larger screen y.
// Screen points are pixels from the bottom-left corner; their z is the depth
// along the camera's forward axis in world units (negative behind the camera).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ray.h"
#include "platform/render/frustum.h"

namespace velmora {

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    // Layers drawn and tested for visibility: bit n is layer n.
    unsigned cullingMask = ~0u;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras draw in ascending depth.
    float depth = 0.0f;

    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    int pixelWidth() const;
    int pixelHeight() const;

    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Frustum frustum() const;

    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // `screen.z` is the depth in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;

    // The first active and enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every active and enabled camera, in the order they became so.
    static const std::vector<Camera*>& allCameras();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Camera-space point (x right, y up, z forward) at depth z through a viewport point.
    Vec3 ViewportToCameraSpace(const Vec3& viewport, float z) const;

    float aspect_ = 0.0f;

    // The view volume of the last ask and what it was made from: every
    // visibility test asks for it.
    struct View {
        float fieldOfView, nearClipPlane, farClipPlane;
        bool orthographic;
        float orthographicSize, aspect;
        bool operator==(const View&) const = default;
    };
    mutable Frustum frustum_{Mat4(1.0f)};
    mutable View frustumOf_{};
    mutable uint64_t frustumAt_ = 0;
    mutable bool frustumKnown_ = false;
};

}  // namespace velmora
