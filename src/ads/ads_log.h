#pragma once
// The logging rule of the ads layer: a line reaches the engine log only while
// the ads manager's isShowLogs is on, unless it is one that is logged always.

#include <string>
#include <string_view>

namespace velmora::AdsLog {

void Line(std::string_view text);
void Always(std::string_view text);
// `text` with "{0}" and "{1}" replaced by the two values.
std::string Format(std::string text, const std::string& first, const std::string& second);

}  // namespace velmora::AdsLog
