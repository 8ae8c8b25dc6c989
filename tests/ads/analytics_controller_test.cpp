// Parameter names from camel case: an underscore only where a capital follows
// a small letter, then all small.

#include "ads/analytics_controller.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(AnalyticsControllerTest, FormatParameterSplitsOnlyWhereACapitalFollowsASmallLetter) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {Case{"levelStart", "level_start"}, Case{"playerLevelUp", "player_level_up"},
                          Case{"ABTest", "abtest"}, Case{"", ""}, Case{"Level", "level"},
                          Case{"level2Start", "level2start"}, Case{"already_snake", "already_snake"},
                          Case{"xYZ", "x_yz"}, Case{"caf\xc3\xa9Open", "caf\xc3\xa9open"}})
        EXPECT_EQ(AnalyticsController::FormatParameter(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace velmora
