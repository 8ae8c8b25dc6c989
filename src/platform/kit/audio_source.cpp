/*
 * Turns each change to a source into a full state report to the audio facility, which filters out
 * repeats.
 */
#include "platform/kit/audio_source.h"

#include <cmath>

#include "platform/core/math.h"
#include "platform/kit/audio_facility.h"

namespace velmora {

namespace {
int gNextSourceId = 1;
}

// Ids are not reused, so a new source cannot take over an old one's entry.
AudioSource::AudioSource() : id_(gNextSourceId++) {}

AudioSource::~AudioSource() {
    AudioFacility::Instance().RemoveSource(id_);
}

void AudioSource::SetClip(std::string clip) {
    clip_ = std::move(clip);
    Sync();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : glm::clamp(volume, 0.0f, 1.0f);
    Sync();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Sync();
}

void AudioSource::Play() {
    playing_ = true;
    Sync();
}

void AudioSource::Stop() {
    playing_ = false;
    Sync();
}

bool AudioSource::isAudible() const {
    return playing_ && !mute_ && !clip_.empty() && isActiveAndEnabled();
}

void AudioSource::Awake() {
    // Only the flag is set here; the facility learns of it with the next Sync, such as the one in
    // OnEnable.
    if (playOnAwake)
        playing_ = true;
}

void AudioSource::OnEnable() {
    Sync();
}

void AudioSource::OnDisable() {
    // Reports silence outright instead of asking isAudible(), and leaves playing_ set so that
    // enabling resumes.
    AudioFacility::Instance().UpdateSource(id_, AudioSourceState{clip_, loop, false, volume_});
}

void AudioSource::Sync() {
    AudioFacility::Instance().UpdateSource(id_, AudioSourceState{clip_, loop, isAudible(), volume_});
}

}  // namespace velmora
