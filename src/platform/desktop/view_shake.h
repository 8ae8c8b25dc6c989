#pragma once
// A vibration request shown on a screen: the view shakes briefly, strongly at
// first and dying away. Offsets are in clip units (2 is the screen's width).

#include <string_view>

#include "platform/core/math.h"

namespace velmora::desktop {

class ViewShake {
  public:
    static constexpr double kShortSeconds = 0.18;
    static constexpr double kLongSeconds = 0.45;
    static constexpr float kShortAmplitude = 0.010f;
    static constexpr float kLongAmplitude = 0.022f;

    // A short vibration gives a short, small shake; a pattern a longer one. A
    // new shake replaces the one in progress.
    void Start(double now, bool isShort);
    Vec2 Offset(double now) const;
    bool active(double now) const { return now >= start_ && now < start_ + duration_; }

  private:
    double start_ = -1e9;
    double duration_ = 0;
    float amplitude_ = 0;
};

}  // namespace velmora::desktop
