/*
 * Turns changes of the enabled flag into enable and disable calls made through the runtime, and
 * takes components off hook walks.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace velmora {

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // In these states only the flag changes and no hook is called.
    if (!awoken_ || destroyed_ || !owner_->activeInHierarchy())
        return;
    Runtime& rt = owner_->runtime();
    if (enabled) {
        rt.CallEnable(this);
    } else {
        rt.CallDisable(this);
    }
}

// The member pointer selects which hook's flag is cleared, so one function serves all three walks.
void Component::StopHook(bool Component::*wants) {
    this->*wants = false;
    owner_->runtime().StopHook(this, wants);
}

bool Component::StopHookUnseen(bool Component::*wants) {
    if (owner_->runtime().framesSeen())
        return false;
    StopHook(wants);
    return true;
}

}  // namespace velmora
