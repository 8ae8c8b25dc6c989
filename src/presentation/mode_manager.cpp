/*
 * Each mode has its own key, so choosing mode 2 stores 2 there and leaves the entries of earlier
 * choices in place.
 */
#include "presentation/mode_manager.h"

#include <string>

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/store/preference_store.h"
#include "presentation/ui_audio.h"

namespace velmora {

void ModeManager::SetSelectedMode(int index) {
    UiAudio::PlayButtonAudio();
    PreferenceStore::Current().SetInt(StoredKeys::kSelectedModePrefix + std::to_string(index), index);
    if (PlayButton)
        PlayButton->SetActive(true);
}

}  // namespace velmora
