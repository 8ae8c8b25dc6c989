#include "platform/desktop/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/check.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace velmora::desktop {

namespace {
// How far from the point the camera looks at the map reaches: enough for the
// largest lot and its roads in either framing, not the whole horizon.
constexpr float kReach = 34.0f;
}  // namespace

namespace {

GLuint DepthTexture(int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Compared in the sampler, and blended between neighbours: one tap is
    // already a small filtered patch.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

GLuint DepthFramebuffer(GLuint texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    VELMORA_CHECK(status == GL_FRAMEBUFFER_COMPLETE, "the shadow map's framebuffer is not complete");
    return framebuffer;
}

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
    texture_ = DepthTexture(size);
    framebuffer_ = DepthFramebuffer(texture_);
    stillTexture_ = DepthTexture(size);
    stillFramebuffer_ = DepthFramebuffer(stillTexture_);
    // A straight copy of the texture's store where the context has one;
    // else a blit between the two framebuffers.
    copyImage_ = epoxy_is_desktop_gl()
                     ? epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image")
                     : epoxy_gl_version() >= 32 || epoxy_has_gl_extension("GL_EXT_copy_image");
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteFramebuffers(1, &stillFramebuffer_);
    glDeleteTextures(1, &stillTexture_);
}

void ShadowMap::Fit(const Camera& camera, const Vec3& toLight, float casterHeight) {
    // Where the camera's view meets the ground, kept within reach of its centre.
    auto ground = [&camera](float x, float y, Vec3& at) {
        Ray ray = camera.ViewportPointToRay(Vec3(x, y, 0));
        if (ray.direction.y > -1e-3f)
            return false;
        at = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        return true;
    };
    Vec3 focus(0);
    if (!ground(0.5f, 0.5f, focus))
        focus = camera.transform().position() * Vec3(1, 0, 1);
    std::vector<Vec3> points{focus};
    for (float y : {0.0f, 0.5f, 1.0f})
        for (float x : {0.0f, 0.5f, 1.0f}) {
            Vec3 at;
            if (!ground(x, y, at)) {
                // Above the horizon: as far as the map reaches, straight ahead.
                Ray ray = camera.ViewportPointToRay(Vec3(x, y, 0));
                Vec3 flat(ray.direction.x, 0, ray.direction.z);
                at = focus + (glm::length(flat) > 1e-6f ? glm::normalize(flat) : Vec3(0, 0, 1)) * kReach;
            }
            Vec3 off = at - focus;
            if (glm::length(off) > kReach)
                at = focus + glm::normalize(off) * kReach;
            points.push_back(at);
        }

    const Vec3 up = std::abs(toLight.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 view = glm::lookAtRH(focus + toLight * 50.0f, focus, up);
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Vec3& p : points) {
        Vec3 v = Vec3(view * Vec4(p, 1.0f));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Whole texels, the window's middle on the texel grid.
    const float extentX = std::ceil(hi.x - lo.x + 1.0f), extentY = std::ceil(hi.y - lo.y + 1.0f);
    const float texelX = extentX / static_cast<float>(size_), texelY = extentY / static_cast<float>(size_);
    texelWorld_ = std::max(texelX, texelY);
    const float cx = std::floor((lo.x + hi.x) * 0.5f / texelX) * texelX;
    const float cy = std::floor((lo.y + hi.y) * 0.5f / texelY) * texelY;
    // Depth: from past the lowest ground point to well above the tallest caster.
    const float towardsLight = casterHeight / std::max(toLight.y, 0.2f) + 2.0f;
    const Mat4 projection = glm::orthoRH_NO(cx - extentX * 0.5f, cx + extentX * 0.5f, cy - extentY * 0.5f,
                                            cy + extentY * 0.5f, -hi.z - towardsLight, -lo.z + 2.0f);
    viewProjection_ = projection * view;
}

Mat4 ShadowMap::textureMatrix() const {
    const Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    return bias * viewProjection_;
}

void ShadowMap::Bind(GLuint framebuffer) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    // Depth pushed back by the surface's slope: no acne on the lot, while
    // the small offset keeps shadows attached to the wheels.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
}

void ShadowMap::BeginStill() {
    Bind(stillFramebuffer_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Begin(const PixelRect* part) {
    const PixelRect r = part ? *part : PixelRect{0, 0, size_, size_};
    const int w = r.x1 - r.x0, h = r.y1 - r.y0;
    if (copyImage_) {
        glCopyImageSubData(stillTexture_, GL_TEXTURE_2D, 0, r.x0, r.y0, 0, texture_, GL_TEXTURE_2D, 0, r.x0,
                           r.y0, 0, w, h, 1);
        Bind(framebuffer_);
    } else {
        Bind(framebuffer_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_);
        glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    }
    if (part) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x0, r.y0, w, h);
    }
}

void ShadowMap::End() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
}

}  // namespace velmora::desktop
