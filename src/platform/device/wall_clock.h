#pragma once
// The device's clock of dates and times. Tests move it forward instead of
// waiting; the offset returns to zero when a runtime ends.

#include <chrono>

namespace velmora {

class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static void Advance(std::chrono::seconds by);
};

}  // namespace velmora
