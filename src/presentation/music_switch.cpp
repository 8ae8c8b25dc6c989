/*
 * The stored flag is the single source of truth: SetOn writes it first, then Apply reads it back
 * and mutes or unmutes.
 */
#include "presentation/music_switch.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/kit/audio_source.h"
#include "platform/store/preference_store.h"
#include "presentation/remove_duplicate_audio.h"

namespace velmora::MusicSwitch {

bool IsOn() {
    return PreferenceStore::Current().GetInt(kMusicMutedKey) == 0;
}

void SetOn(bool on) {
    PreferenceStore::Current().SetInt(kMusicMutedKey, on ? 0 : 1);
    Apply();
}

// Sources created after this call are not covered, so Apply must run again for them.
void Apply() {
    const bool muted = !IsOn();
    for (RemoveDuplicateAudio* keeper : FindObjectsOfType<RemoveDuplicateAudio>(true))
        for (AudioSource* source : keeper->gameObject().GetComponents<AudioSource>())
            source->SetMute(muted);
}

}  // namespace velmora::MusicSwitch
