/*
 * Start applies the stored volume before it sets the slider, so the slider shows what the listener
 * really uses. With nothing stored, the listener's current volume is shown.
 */
#include "presentation/volume_settings_panel.h"

#include "level/stored_keys.h"
#include "platform/kit/audio_facility.h"
#include "platform/store/preference_store.h"
#include "platform/ui/slider.h"

namespace velmora {

void VolumeSettingsPanel::Start() {
    PreferenceStore& prefs = PreferenceStore::Current();
    if (prefs.HasKey(StoredKeys::kVolume))
        AudioFacility::Instance().SetListenerVolume(prefs.GetFloat(StoredKeys::kVolume));
    // Set without notifying, so that showing the value does not come back through UpdateVolume and
    // store a volume the player never chose.
    if (volumeSlider)
        volumeSlider->SetValueWithoutNotify(AudioFacility::Instance().listenerVolume());
}

void VolumeSettingsPanel::UpdateVolume(float value) {
    AudioFacility::Instance().SetListenerVolume(value);
    PreferenceStore::Current().SetFloat(StoredKeys::kVolume, value);
}

}  // namespace velmora
