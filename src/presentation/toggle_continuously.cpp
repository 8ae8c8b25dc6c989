/*
 * Start schedules a repeating flip of isObjectActive; as the flag starts true by default, the
 * first call hides the object.
 */
#include "presentation/toggle_continuously.h"

#include "platform/core/game_object.h"

namespace velmora {

void ToggleContinuously::Start() {
    InvokeRepeating("ToggleObject", 0.5f, 1.0f, [this] { ToggleObject(); });
}

void ToggleContinuously::ToggleObject() {
    isObjectActive = !isObjectActive;
    (target ? *target : gameObject()).SetActive(isObjectActive);
}

}  // namespace velmora
