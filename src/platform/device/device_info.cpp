/*
 * Answers the game's questions about the device from one process-wide State record, which the
 * setters write and the getters read. Two answers have a fallback when nothing was set: the memory
 * size is parsed out of /proc/meminfo, and the safe area comes from the current runtime's screen.
 * The end of a runtime puts the whole record back to its defaults.
 */
#include "platform/device/device_info.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/render/screen.h"

namespace velmora {

namespace {

struct State {
    std::optional<int> memoryOverride;
    NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    std::optional<ScreenArea> safeArea;
    bool development = false;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    int sleepTimeout = DeviceInfo::kSystemSleepSetting;
};

State& S() {
    // Allocated once and never deleted, so the pointer captured by the runtime-end handler stays
    // valid for the rest of the process. Resets assign over the same object.
    static State* state = [] {
        auto* s = new State();
        Statics::OnRuntimeEnd([s] { *s = State{}; });
        return s;
    }();
    return *state;
}

int ReadSystemMemoryMB() {
    std::ifstream in("/proc/meminfo");
    std::stringstream text;
    text << in.rdbuf();
    if (auto mb = DeviceInfo::ParseMemTotalMB(text.str()))
        return *mb;
    Log::Warning("Memory size unknown (no MemTotal in /proc/meminfo); taking " +
                 std::to_string(DeviceInfo::kFallbackMemoryMB) + " MB");
    return DeviceInfo::kFallbackMemoryMB;
}

}  // namespace

std::optional<int> DeviceInfo::ParseMemTotalMB(std::string_view meminfo) {
    constexpr std::string_view kField = "MemTotal:";
    // A match inside a longer field name, such as "SwapMemTotal:", is passed over and the search
    // resumes one character further on.
    size_t at = meminfo.find(kField);
    // Only at the start of a line.
    while (at != std::string_view::npos && at != 0 && meminfo[at - 1] != '\n')
        at = meminfo.find(kField, at + 1);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = meminfo.substr(at + kField.size());
    size_t digits = rest.find_first_not_of(" \t");
    if (digits == std::string_view::npos)
        return std::nullopt;
    rest.remove_prefix(digits);
    long long kilobytes = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
    if (ec != std::errc() || kilobytes <= 0)
        return std::nullopt;
    // What follows the number, from where from_chars stopped: for "MemTotal: 16384000 kB" that is
    // " kB" and the rest of the text.
    std::string_view unit = std::string_view(end, static_cast<size_t>(rest.data() + rest.size() - end));
    // The search for the unit ends with the line, so a kB further down cannot vouch for a number
    // that has none.
    if (unit.substr(0, unit.find('\n')).find("kB") == std::string_view::npos)
        return std::nullopt;
    // The division drops the remainder: 16384000 kB gives 16000, and less than 1024 kB gives 0.
    return static_cast<int>(kilobytes / 1024);
}

int DeviceInfo::SystemMemoryMB() {
    // Tested ahead of the static below, so /proc/meminfo is not read while an override is set and
    // the measured value is unaffected by it.
    if (S().memoryOverride)
        return *S().memoryOverride;
    // The machine's memory does not change while we run.
    static const int measured = ReadSystemMemoryMB();
    return measured;
}

void DeviceInfo::SetSystemMemoryOverride(std::optional<int> megabytes) {
    S().memoryOverride = megabytes;
}

NetworkReachability DeviceInfo::reachability() {
    return S().reachability;
}

void DeviceInfo::SetReachability(NetworkReachability reachability) {
    S().reachability = reachability;
}

ScreenArea DeviceInfo::SafeArea() {
    if (S().safeArea)
        return *S().safeArea;
    int w = Screen::kDefaultWidth, h = Screen::kDefaultHeight;
    if (Runtime::HasCurrent()) {
        const Screen& screen = Screen::Current();
        w = screen.width();
        h = screen.height();
    }
    return ScreenArea{0, 0, static_cast<float>(w), static_cast<float>(h)};
}

void DeviceInfo::SetSafeArea(std::optional<ScreenArea> area) {
    S().safeArea = area;
}

bool DeviceInfo::isDevelopmentBuild() {
    return S().development;
}

void DeviceInfo::SetDevelopmentBuild(bool development) {
    S().development = development;
}

int DeviceInfo::targetFrameRate() {
    return S().targetFrameRate;
}

void DeviceInfo::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond;
}

int DeviceInfo::vSyncCount() {
    return S().vSyncCount;
}

void DeviceInfo::SetVSyncCount(int count) {
    S().vSyncCount = count;
}

int DeviceInfo::sleepTimeout() {
    return S().sleepTimeout;
}

void DeviceInfo::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
}

void DeviceInfo::Reset() {
    S() = State{};
}

}  // namespace velmora
