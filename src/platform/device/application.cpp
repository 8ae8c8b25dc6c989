/*
 * Keeps one process-wide quit flag that stays set until the runtime ends, so repeated requests are
 * logged only once.
 */
#include "platform/device/application.h"

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace velmora::Application {

namespace {
bool gQuit = false;
const bool kReset = Statics::OnRuntimeEnd([] { gQuit = false; });
}  // namespace

void Quit() {
    if (!gQuit)
        Log::Info("quit");
    gQuit = true;
}

bool quitRequested() {
    return gQuit;
}

}  // namespace velmora::Application
