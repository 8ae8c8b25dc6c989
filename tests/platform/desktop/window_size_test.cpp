// The default window: portrait, 85% of the display's usable height.

#include <gtest/gtest.h>

#include "platform/desktop/desktop_window.h"

namespace velmora::desktop {
namespace {

TEST(DefaultWindowSizeTest, PortraitAndMostOfTheUsableHeight) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    } cases[] = {
        {1920, 1040, 497, 884},                             // a full-HD monitor under a task bar
        {3840, 2100, 1004, 1785},                           // 4K: the cells stay large
        {1366, 728, 348, 619},    {1080, 1880, 899, 1598},  // a portrait monitor
        {500, 1920, 500, 889},                              // too narrow for 85%: as wide as the area
        {0, 0, 540, 960},                                   // no display to ask
    };
    for (const Case& c : cases) {
        const WindowDimensions size = DefaultWindowSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
    }
}

}  // namespace
}  // namespace velmora::desktop
