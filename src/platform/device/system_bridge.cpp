/*
 * Routes system requests to the installed bridge, or to a shared recorder that lists them and
 * reports success.
 */
#include "platform/device/system_bridge.h"

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace velmora {

namespace {
SystemBridge* gInstance = nullptr;
}

SystemBridge::~SystemBridge() {
    // A bridge that has already been replaced must not uninstall its successor.
    if (gInstance == this)
        gInstance = nullptr;
}

SystemBridge& SystemBridge::Instance() {
    return gInstance ? *gInstance : RecordingBridge::Headless();
}

void SystemBridge::SetInstance(SystemBridge* bridge) {
    gInstance = bridge;
}

bool RecordingBridge::OpenUrl(const std::string& url) {
    Log::Info("open url " + url);
    openedUrls.push_back(url);
    return true;
}

std::string RecordingBridge::ShareText(const ShareRequest& request) {
    Log::Info("share " + request.chooserTitle + ": " + request.body);
    shared.push_back(request);
    return "Shared";
}

RecordingBridge& RecordingBridge::Headless() {
    // Lives until the process ends; only its lists are cleared with each runtime, so one run's
    // requests do not show up in the next.
    static RecordingBridge* headless = [] {
        auto* bridge = new RecordingBridge();
        Statics::OnRuntimeEnd([bridge] {
            bridge->openedUrls.clear();
            bridge->shared.clear();
        });
        return bridge;
    }();
    return *headless;
}

}  // namespace velmora
