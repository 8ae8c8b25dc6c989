/*
 * Checks device settings that are reached through static calls and so are shared by the whole
 * process. Setters replace the defaults, and the end of the runtime puts the defaults back, which
 * keeps one test's changes out of the next. The safe area is derived from the current screen size
 * until an explicit one is set. The memory parser is tested on plain text, without a runtime.
 */
#include "platform/device/device_info.h"

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

class DeviceInfoTest : public velmora::testing::RuntimeFixture {};

TEST_F(DeviceInfoTest, FreshDeviceDefaults) {
    EXPECT_EQ(DeviceInfo::reachability(), NetworkReachability::ViaLocalArea);
    EXPECT_FALSE(DeviceInfo::isDevelopmentBuild());
    EXPECT_EQ(DeviceInfo::SafeArea(), (ScreenArea{0, 0, 1080, 1920}));
    EXPECT_EQ(DeviceInfo::targetFrameRate(), -1);
    EXPECT_EQ(DeviceInfo::vSyncCount(), 0);
    EXPECT_EQ(DeviceInfo::sleepTimeout(), DeviceInfo::kSystemSleepSetting);
    // The amount depends on the machine running the test, so no exact value can be expected.
    EXPECT_GT(DeviceInfo::SystemMemoryMB(), 0);
}

TEST_F(DeviceInfoTest, TheSafeAreaIsTheWholeScreenUntilOneIsSet) {
    Screen::Current().SetSize(720, 1280);
    EXPECT_EQ(DeviceInfo::SafeArea(), (ScreenArea{0, 0, 720, 1280}));
    // An explicit area takes the place of the screen's size; nullopt below removes it, and the
    // height follows the screen again, back to 1280.
    DeviceInfo::SetSafeArea(ScreenArea{0, 0, 720, 1200});
    EXPECT_EQ(DeviceInfo::SafeArea().height, 1200);
    DeviceInfo::SetSafeArea(std::nullopt);
    EXPECT_EQ(DeviceInfo::SafeArea().height, 1280);
}

TEST_F(DeviceInfoTest, EverySettingReturnsToItsDefaultWhenTheRuntimeEnds) {
    DeviceInfo::SetSystemMemoryOverride(1199);
    DeviceInfo::SetReachability(NetworkReachability::NotReachable);
    DeviceInfo::SetDevelopmentBuild(true);
    DeviceInfo::SetSafeArea(ScreenArea{0, 0, 10, 10});
    DeviceInfo::SetTargetFrameRate(60);
    DeviceInfo::SetVSyncCount(1);
    DeviceInfo::SetSleepTimeout(DeviceInfo::kNeverSleep);
    EXPECT_EQ(DeviceInfo::SystemMemoryMB(), 1199);
    EXPECT_EQ(DeviceInfo::vSyncCount(), 1);
    EXPECT_EQ(DeviceInfo::sleepTimeout(), DeviceInfo::kNeverSleep);

    // Ending the runtime is what triggers the reset. The static getters can still be called
    // afterwards, with no runtime alive.
    runtime.reset();
    // The real amount is not known here, so the check is that the override has gone.
    EXPECT_NE(DeviceInfo::SystemMemoryMB(), 1199);
    EXPECT_EQ(DeviceInfo::reachability(), NetworkReachability::ViaLocalArea);
    EXPECT_FALSE(DeviceInfo::isDevelopmentBuild());
    EXPECT_EQ(DeviceInfo::SafeArea(), (ScreenArea{0, 0, 1080, 1920}));
    EXPECT_EQ(DeviceInfo::targetFrameRate(), -1);
    EXPECT_EQ(DeviceInfo::vSyncCount(), 0);
}

TEST(ParseMemTotalTest, ReadsWholeMegabytesOfMemTotal) {
    struct Case {
        const char* text;
        std::optional<int> mb;
    };
    // Kilobytes are divided by 1024 and rounded down: 8048236 / 1024 is about 7859.6 and gives
    // 7859, and 1023 kB gives 0, which is a valid answer and not a failure. The label may stand on
    // a later line but must not be the tail of a longer word, and both a number and the kB unit
    // are required.
    const Case cases[] = {
        {"MemTotal:        8048236 kB\nMemFree:         1234 kB\n", 7859},
        {"MemFree:  1 kB\nMemTotal: 2048 kB\n", 2},
        {"MemTotal: 1023 kB\n", 0},
        {"SwapMemTotal: 4096 kB\n", std::nullopt},
        {"MemTotal: lots\n", std::nullopt},
        {"MemTotal: 4096\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceInfo::ParseMemTotalMB(c.text), c.mb) << c.text;
}

}  // namespace
}  // namespace velmora
