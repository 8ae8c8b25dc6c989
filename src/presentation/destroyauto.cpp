/*
 * Schedules the destruction of its own object once, as soon as it starts.
 */
#include "presentation/destroyauto.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace velmora {

void destroyauto::Start() {
    GameObject* self = &gameObject();
    Invoke("destroy", kLifetime, [self] { Destroy(self); });
}

}  // namespace velmora
