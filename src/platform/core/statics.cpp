/*
 * Keeps two process-wide lists of callbacks and runs each in registration order: a scene unload
 * runs the first list, a runtime end runs both, scene resets first.
 */
#include "platform/core/statics.h"

#include <vector>

namespace velmora::Statics {
namespace {
std::vector<std::function<void()>>& SceneResets() {
    // Built on first call, so a registration made during another file's static initialisation
    // finds a live list.
    static std::vector<std::function<void()>> resets;
    return resets;
}
std::vector<std::function<void()>>& RuntimeResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool OnSceneUnload(std::function<void()> reset) {
    SceneResets().push_back(std::move(reset));
    return true;
}

bool OnRuntimeEnd(std::function<void()> reset) {
    RuntimeResets().push_back(std::move(reset));
    return true;
}

void ResetSceneStatics() {
    for (auto& reset : SceneResets())
        reset();
}

void ResetAll() {
    ResetSceneStatics();
    for (auto& reset : RuntimeResets())
        reset();
}

}  // namespace velmora::Statics
