/*
 * Stores the size and density of the current runtime's screen, checking each value before storing
 * it so that aspect() never divides by a zero height.
 */
#include "platform/render/screen.h"

#include "platform/core/check.h"
#include "platform/core/runtime.h"

namespace velmora {

void Screen::SetSize(int width, int height) {
    VELMORA_CHECK(width > 0 && height > 0, "screen size must be at least 1 x 1 pixel");
    width_ = width;
    height_ = height;
}

void Screen::SetDpi(float dpi) {
    VELMORA_CHECK(dpi > 0, "screen dpi must be positive");
    dpi_ = dpi;
}

Screen& Screen::Current() {
    return Runtime::Current().Get<Screen>();
}

}  // namespace velmora
