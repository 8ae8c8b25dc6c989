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

}  // namespace velmora::AdsLog
