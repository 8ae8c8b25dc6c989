/*
 * A repeating pass walks the audio sources of one object in component order and decides by clip
 * name which stay enabled. The first match wins, so the order of the components matters.
 */
#include "presentation/remove_duplicate_audio.h"

#include <string_view>

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/kit/audio_source.h"
#include "platform/store/preference_store.h"

namespace velmora {

namespace {

// The match is exact, including case.
bool IsMusicClip(std::string_view clip) {
    for (std::string_view name : {"music", "dessrt_new", "City_new", "Christmas_new", "Beach-new"})
        if (clip == name)
            return true;
    return false;
}

}  // namespace

void RemoveDuplicateAudio::Start() {
    InvokeRepeating("RemoveDuplicates", kPassInterval, kPassInterval, [this] { RemoveDuplicates(); });
}

void RemoveDuplicateAudio::RemoveDuplicates() {
    // Both counters start afresh on each pass, so the choice is made anew every time.
    bool musicKept = false;
    int bounceSources = 0;
    for (const auto& component : gameObject().components()) {
        auto* source = dynamic_cast<AudioSource*>(component.get());
        if (!source || source->clip().empty())
            continue;
        // Copied before SetClip can replace it, so the tests below still see the name the source
        // had at the start.
        const std::string clip = source->clip();
        if (IsMusicClip(clip) && !musicKept) {
            source->SetVolume(PreferenceStore::Current().GetFloat(StoredKeys::kSoundVolume));
            // With five entries or fewer, or an unset sixth, the source keeps its own clip.
            if (MusicClips.size() > kPlayedTrack && MusicClips[kPlayedTrack])
                source->SetClip(MusicClips[kPlayedTrack]->clip());
            if (!source->isPlaying())
                source->Play();
            source->SetEnabled(true);
            musicKept = true;
        } else if (clip == "music") {
            source->SetEnabled(false);
        }
        // The count goes up for each bounce source: the first gives 1 and is enabled, the second
        // gives 2 and is disabled.
        if (clip == "bounce_spawn")
            source->SetEnabled(++bounceSources == 1);
    }
}

}  // namespace velmora
