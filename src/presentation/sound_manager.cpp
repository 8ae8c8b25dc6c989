#include "presentation/sound_manager.h"

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/kit/audio_facility.h"
#include "platform/kit/audio_source.h"
#include "platform/store/preference_store.h"
#include "platform/ui/slider.h"

namespace velmora {

void SoundManager::Start() {
    PreferenceStore& prefs = PreferenceStore::Current();
    audioSources = FindObjectsOfType<AudioSource>(true);
    if (prefs.HasKey(StoredKeys::kSoundVolume)) {
        soundVolume = prefs.GetFloat(StoredKeys::kSoundVolume);
        if (soundVolumeSlider)
            soundVolumeSlider->SetValueWithoutNotify(soundVolume);
    }
    AudioFacility::Instance().SetVolume(soundVolumeSlider ? soundVolumeSlider->value() : soundVolume);
    if (prefs.GetInt(StoredKeys::kIsOnce) == 0) {
        prefs.SetInt(StoredKeys::kIsOnce, 1);
        prefs.SetFloat(StoredKeys::kSoundVolume, kFirstRunVolume);
        // As a drag would: the slider's change event applies it. The store
        // writes it off the main thread with its next automatic save (or on
        // exit): a run killed before that is a first run again, and stores
        // the same default.
        if (soundVolumeSlider) {
            settingFirstRunVolume_ = true;
            soundVolumeSlider->SetValue(kFirstRunVolume);
            settingFirstRunVolume_ = false;
        } else
            soundVolume = kFirstRunVolume;
    }
    SetVolumes();
}

void SoundManager::SetVolumes() {
    AudioFacility::Instance().SetVolume(soundVolume);
    for (AudioSource* source : audioSources)
        if (source && source->gameObject().CompareTag(kSoundTag))
            source->SetVolume(soundVolume);
}

void SoundManager::OnSoundVolumeChanged() {
    if (!soundVolumeSlider)
        return;
    soundVolume = soundVolumeSlider->value();
    SetVolumes();
    PreferenceStore& prefs = PreferenceStore::Current();
    prefs.SetFloat(StoredKeys::kSoundVolume, soundVolume);
    if (!settingFirstRunVolume_)
        prefs.Save();
}

}  // namespace velmora
