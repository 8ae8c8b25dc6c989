#pragma once
// The screen the game draws on: its size in pixels and its density. The headless
// harness and the desktop window set it; everything else reads it. Pixels have
// their origin at the bottom left, y up.

#include "platform/core/service.h"

namespace velmora {

class Runtime;

class Screen : public Service {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 440.0f;

    explicit Screen(Runtime&) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    // Sizes below one pixel are a caller's fault and stop the program.
    void SetSize(int width, int height);
    void SetDpi(float dpi);

    // The current runtime's screen.
    static Screen& Current();

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = kDefaultDpi;
};

}  // namespace velmora
