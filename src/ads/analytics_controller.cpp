#include "ads/analytics_controller.h"

namespace velmora {

namespace {
bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
}  // namespace

std::string AnalyticsController::FormatParameter(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsCapital(c) && i > 0 && IsSmall(text[i - 1]))
            out += '_';
        // Only A to Z: other bytes, UTF-8 included, pass as they are.
        out += IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

void AnalyticsController::ReportExampleEvent(int, std::string_view) {}

}  // namespace velmora
