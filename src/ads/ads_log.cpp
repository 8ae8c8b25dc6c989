/*
 * Sends ads-layer text to the engine log and fills the two placeholders of message templates.
 */
#include "ads/ads_log.h"

#include "ads/all_ads_manager.h"
#include "platform/core/log.h"

namespace velmora::AdsLog {

void Line(std::string_view text) {
    if (All_AdsManager::Instance && All_AdsManager::Instance->isShowLogs)
        Log::Info(text);
}

void Always(std::string_view text) {
    Log::Info(text);
}

// Only the first occurrence of each key is replaced; a key that is absent leaves the text
// unchanged.
std::string Format(std::string text, const std::string& first, const std::string& second) {
    auto replace = [&text](const std::string& key, const std::string& value) {
        if (size_t at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), value);
    };
    replace("{0}", first);
    replace("{1}", second);
    return text;
}

}  // namespace velmora::AdsLog
