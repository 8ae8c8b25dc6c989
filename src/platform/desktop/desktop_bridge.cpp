/*
 * Starts one opener process per address and remembers its pid until it has ended; shared text goes
 * to the SDL clipboard. Ended openers are collected at the next OpenUrl and in the destructor, so
 * an opener's failure is logged then, not when it happens.
 */
#include "platform/desktop/desktop_bridge.h"

#include <SDL.h>

#include <utility>

#include "platform/core/log.h"
#include "platform/desktop/process_spawn.h"

namespace velmora::desktop {

DesktopBridge::DesktopBridge(std::string opener) : opener_(std::move(opener)) {}

DesktopBridge::~DesktopBridge() {
    ReapOpeners();
}

bool DesktopBridge::OpenUrl(const std::string& url) {
    ReapOpeners();
    SpawnResult started = Spawn(opener_, {url});
    // A negative pid means nothing was started, so there is nothing to collect later.
    if (started.pid < 0) {
        Log::Warning("cannot open " + url + ": " + opener_ + ": " + started.error);
        return false;
    }
    Log::Info("opening " + url + " with " + opener_);
    running_.push_back(started.pid);
    return true;
}

std::string DesktopBridge::ShareText(const ShareRequest& request) {
    const std::string text = request.subject.empty() ? request.body : request.subject + "\n" + request.body;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("cannot copy to the clipboard: ") + SDL_GetError());
        return "Could not copy the link";
    }
    return "Link copied to the clipboard";
}

void DesktopBridge::ReapOpeners() {
    // A pid leaves the list once it has a status, zero or not; one without a status stays for a
    // later call.
    std::erase_if(running_, [this](pid_t child) {
        std::optional<int> status = ExitStatusIfDone(child);
        if (status && *status != 0)
            Log::Warning(opener_ + " ended with status " + std::to_string(*status));
        return status.has_value();
    });
}

}  // namespace velmora::desktop
