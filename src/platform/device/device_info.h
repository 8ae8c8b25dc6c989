#pragma once
// What the game asks of the device: its memory size, network reachability, the
// screen's safe area, whether this is a development build, and the display and
// power settings it requests (recorded here; a backend applies them).
//
// Everything is settable, so that the harness (--development, --screen) and
// tests decide what the device looks like; it all returns to the defaults when
// a runtime ends.

#include <filesystem>
#include <optional>
#include <string_view>

namespace velmora {

// The numbers are those the game stores and compares.
enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenArea {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenArea&) const = default;
};

class DeviceInfo {
  public:
    // Used when /proc/meminfo cannot be read.
    static constexpr int kFallbackMemoryMB = 4096;
    // Sleep timeouts, as the screen-sleep setting takes them; positive values are seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    // Megabytes of memory: the override, else MemTotal of /proc/meminfo (read once), else the fallback.
    static int SystemMemoryMB();
    static void SetSystemMemoryOverride(std::optional<int> megabytes);
    // MemTotal of a /proc/meminfo text in whole megabytes, or nothing when it has none.
    static std::optional<int> ParseMemTotalMB(std::string_view meminfo);

    static NetworkReachability reachability();
    static void SetReachability(NetworkReachability reachability);

    // The safe area: the one set, else the whole screen of the current runtime
    // (1080 x 1920 when none runs).
    static ScreenArea SafeArea();
    static void SetSafeArea(std::optional<ScreenArea> area);

    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    // Requested display and power settings: -1 frames a second is the platform's
    // default rate; a vsync count of 0 does not wait for the display.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static void Reset();
};

}  // namespace velmora
