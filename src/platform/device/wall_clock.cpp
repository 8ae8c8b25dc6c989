/*
 * Tells the time as a base plus an adjustable offset, where the base is either the system clock or
 * a fixed start that advances with the runtime.
 */
#include "platform/device/wall_clock.h"

#include <optional>

#include "platform/core/runtime.h"
#include "platform/core/statics.h"

namespace velmora {

namespace {

struct Clock {
    std::chrono::seconds offset{0};
    std::optional<WallClock::TimePoint> fixedStart;
};

Clock& State() {
    static Clock* clock = [] {
        auto* c = new Clock();
        Statics::OnRuntimeEnd([c] { *c = Clock(); });
        return c;
    }();
    return *clock;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    const Clock& c = State();
    if (!c.fixedStart)
        return std::chrono::system_clock::now() + c.offset;
    // Fixed at second 1000, advanced by 60 and 2.5 seconds into the run, the clock reads 1062.5,
    // and Seconds() gives 1062. With no runtime the fixed clock stands still.
    const double run = Runtime::HasCurrent() ? Runtime::Current().time().unscaledTime() : 0.0;
    return *c.fixedStart + c.offset +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(
               std::chrono::duration<double>(run));
}

void WallClock::Advance(std::chrono::seconds by) {
    State().offset += by;
}

void WallClock::Fix(TimePoint start) {
    State().fixedStart = start;
}

int64_t WallClock::Seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

}  // namespace velmora
