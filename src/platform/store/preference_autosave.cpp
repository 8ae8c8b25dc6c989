#include "platform/store/preference_autosave.h"

#include "platform/core/runtime.h"
#include "platform/store/preference_store.h"

namespace velmora {

void PreferenceAutosave::OnDrawPhase() {
    if (PreferenceStore::HasCurrent())
        PreferenceStore::Current().Tick(runtime_.time().unscaledTime());
}

}  // namespace velmora
