/*
 * Manages a framebuffer with a colour and a depth renderbuffer whose contents last between frames.
 * Ensure comes first and rebuilds them only when the size changes; Bind then directs drawing
 * there, and CopyTo puts the colour into another framebuffer and leaves that one bound.
 */
#include "platform/desktop/kept_picture.h"

#include "platform/core/check.h"

namespace velmora::desktop {

KeptPicture::~KeptPicture() {
    Free();
}

void KeptPicture::Free() {
    // Names still at 0 are ignored by GL, so this also serves before the first Ensure.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

bool KeptPicture::Ensure(int width, int height) {
    if (framebuffer_ && width == width_ && height == height_)
        return false;
    Free();
    width_ = width;
    height_ = height;
    // Remembered so that making the picture does not redirect the caller's drawing.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Bound back before the check, so the caller's framebuffer is in place even when the check
    // fails.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    VELMORA_CHECK(status == GL_FRAMEBUFFER_COMPLETE, "the kept picture's framebuffer is not complete");
    return true;
}

void KeptPicture::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void KeptPicture::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Same size on both sides, so pixels map one to one. Depth is not copied, and a scissor left
    // enabled would clip the copy.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace velmora::desktop
