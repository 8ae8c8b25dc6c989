#pragma once
// Helpers of the analytics layer. The game's own events are sent by the ads
// manager (All_AdsManager::LogEvent).

#include <string>
#include <string_view>

namespace velmora {

class AnalyticsController {
  public:
    // A camel-case name as an event parameter name: an underscore before each
    // capital A to Z that follows a small a to z, then all in small letters
    // ("playerLevelUp" is "player_level_up", "ABTest" is "abtest").
    static std::string FormatParameter(std::string_view text);
    // Kept for authored controls; sends nothing.
    static void ReportExampleEvent(int number, std::string_view text);
};

}  // namespace velmora
