#include "platform/device/wall_clock.h"

#include "platform/core/statics.h"

namespace velmora {

namespace {

std::chrono::seconds& Offset() {
    static std::chrono::seconds* offset = [] {
        auto* o = new std::chrono::seconds(0);
        Statics::OnRuntimeEnd([o] { *o = std::chrono::seconds(0); });
        return o;
    }();
    return *offset;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    return std::chrono::system_clock::now() + Offset();
}

void WallClock::Advance(std::chrono::seconds by) {
    Offset() += by;
}

}  // namespace velmora
