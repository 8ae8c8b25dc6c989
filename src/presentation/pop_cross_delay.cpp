/*
 * A coroutine hides the button, waits without blocking the frame, then shows it.
 */
#include "presentation/pop_cross_delay.h"

#include "platform/core/game_object.h"

namespace velmora {

void PopCrossDelay::Start() {
    StartRoutine(ShowCrossLater());
}

Routine PopCrossDelay::ShowCrossLater() {
    if (_Cross)
        _Cross->SetActive(false);
    co_await WaitSeconds{kDelay};
    if (_Cross)
        _Cross->SetActive(true);
}

}  // namespace velmora
