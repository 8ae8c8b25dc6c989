#pragma once
// An off-screen picture (colour and depth) that is kept from frame to frame,
// so that only the parts that changed need drawing again; each frame it is
// copied to the window, and what goes over it (the UI) is drawn there.

#include "platform/desktop/gl.h"

namespace velmora::desktop {

class KeptPicture {
  public:
    KeptPicture() = default;
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Made (again) at this size; true when it was, and so holds nothing yet.
    bool Ensure(int width, int height);
    void Bind() const;
    // Its colour onto `framebuffer`, which is then bound.
    void CopyTo(GLuint framebuffer) const;

  private:
    void Free();

    int width_ = 0, height_ = 0;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace velmora::desktop
