/*
 * Connects the current preference store to the pause signal and the draw phase. Both look the
 * store up afresh each time, so having none installed is fine, and the destructor removes the
 * listener that the constructor added.
 */
#include "platform/store/preference_autosave.h"

#include "platform/core/runtime.h"
#include "platform/device/app_lifecycle.h"
#include "platform/store/preference_store.h"

namespace velmora {

PreferenceAutosave::PreferenceAutosave(Runtime& runtime) : runtime_(runtime) {
    pauseListener_ = AppLifecycle::AddPauseListener([](bool paused) {
        if (paused && PreferenceStore::HasCurrent())
            PreferenceStore::Current().SaveIfChanged();
    });
}

PreferenceAutosave::~PreferenceAutosave() {
    AppLifecycle::RemovePauseListener(pauseListener_);
}

void PreferenceAutosave::OnDrawPhase() {
    if (PreferenceStore::HasCurrent())
        PreferenceStore::Current().Tick(runtime_.time().unscaledTime());
}

}  // namespace velmora
