#pragma once
// The device's clock of dates and times. Tests move it forward instead of
// waiting; the offset returns to zero when a runtime ends. A fixed clock
// (headless runs, which must play the same every time) starts at a given time
// and then follows the runtime's unscaled time.

#include <chrono>
#include <cstdint>

namespace velmora {

class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static void Advance(std::chrono::seconds by);
    static void Fix(TimePoint start);
    // Whole seconds since the epoch.
    static int64_t Seconds();
};

}  // namespace velmora
