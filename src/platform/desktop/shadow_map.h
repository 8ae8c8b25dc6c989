#pragma once
// The sun's depth picture of the ground a camera shows: a depth texture
// drawn from the sun with an orthographic view, fitted each frame to the
// ground the camera sees (within reach of where it looks), snapped to whole
// texels so that shadow edges stay still while the view holds still.
// What never moves is drawn into a layer of its own that is kept from frame
// to frame; the map starts from a copy of it, whole or in part.

#include "platform/core/math.h"
#include "platform/desktop/dirty_region.h"
#include "platform/desktop/gl.h"

namespace velmora {
class Camera;
}

namespace velmora::desktop {

class ShadowMap {
  public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits the sun's view (towards `toLight`, a unit vector) to the ground
    // `camera` shows; things up to `casterHeight` tall still cast into it.
    void Fit(const Camera& camera, const Vec3& toLight, float casterHeight);

    // World to clip space of the sun's view, and world to the texture's
    // (x, y, depth) in 0..1.
    const Mat4& lightViewProjection() const { return viewProjection_; }
    Mat4 textureMatrix() const;
    // One texel's width on the ground, in world units.
    float texelWorldSize() const { return texelWorld_; }
    float texelSize() const { return 1.0f / static_cast<float>(size_); }
    int size() const { return size_; }

    // Draws into the kept layer of things that never move, cleared, until End.
    void BeginStill();
    // Draws into the map, which starts as a copy of the kept layer, until End;
    // with `part` (texels) only there: the rest of the map is kept as it was.
    void Begin(const PixelRect* part = nullptr);
    // Puts back the framebuffer and viewport that were bound before.
    void End();
    GLuint texture() const { return texture_; }

  private:
    void Bind(GLuint framebuffer);

    int size_;
    GLuint texture_ = 0, framebuffer_ = 0;
    GLuint stillTexture_ = 0, stillFramebuffer_ = 0;
    bool copyImage_ = false;
    GLint previousFramebuffer_ = 0;
    GLint previousViewport_[4] = {0, 0, 0, 0};
    Mat4 viewProjection_{1.0f};
    float texelWorld_ = 0.05f;
};

}  // namespace velmora::desktop
