/*
 * Applies the volume and vibration rules, then hands what is left to a backend through the
 * OnPlaySound, OnVibrate and OnSourceChanged hooks. Volume and the vibration switch are read from
 * the settings store at each use when one is installed, otherwise from the members. Audio sources
 * are kept in a map by id, so that the backend hears only real changes and a new listener volume
 * can be passed on to them all.
 */
#include "platform/kit/audio_facility.h"

#include <chrono>
#include <cmath>

#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/kit/recording_audio.h"
#include "platform/store/prefs_settings.h"

namespace velmora {

namespace {

AudioFacility* gInstance = nullptr;

double DefaultClock() {
    if (Runtime::HasCurrent())
        return Runtime::Current().time().unscaledTime();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

AudioFacility::AudioFacility(Clock unscaledClock)
    : clock_(unscaledClock ? std::move(unscaledClock) : Clock(DefaultClock)) {}

AudioFacility::~AudioFacility() {
    if (gInstance == this)
        gInstance = nullptr;
}

void AudioFacility::PlaySound(const std::string& name, float pitch, float volume) {
    // The request carries both its own volume and the final gain: 0.5 at facility volume 0.8 and
    // listener volume 0.5 gives a gain of 0.2.
    OnPlaySound(SoundRequest{name, pitch, volume, volume * this->volume() * listenerVolume_});
}

bool AudioFacility::VibrateShort() {
    return PlayVibration(VibrationRequest{kShortPattern, true});
}

bool AudioFacility::Vibrate(const std::string& pattern) {
    return PlayVibration(VibrationRequest{pattern, false});
}

bool AudioFacility::PlayVibration(VibrationRequest request) {
    if (!vibrationEnabled())
        return false;
    if (request.isShort) {
        double now = clock_();
        // The gap is measured from the last short vibration that played, not from a dropped one.
        // After one at 10.00, a call at 10.05 is dropped and one at 10.08 plays. Pattern
        // vibrations neither wait for the gap nor restart it.
        if (lastShortVibration_ && now - *lastShortVibration_ < kShortVibrationGap)
            return false;
        lastShortVibration_ = now;
    }
    OnVibrate(request);
    return true;
}

float AudioFacility::volume() const {
    if (PrefsSettings::HasInstance())
        return PrefsSettings::Instance().GetFloat(PrefsSettings::Key::Volume);
    return volume_;
}

void AudioFacility::SetVolume(float volume) {
    // NaN is handled first because it fails every comparison and would pass through the clamp.
    volume = std::isnan(volume) ? 0.0f : glm::clamp(volume, 0.0f, 1.0f);
    if (PrefsSettings::HasInstance())
        PrefsSettings::Instance().SetFloat(PrefsSettings::Key::Volume, volume);
    else
        volume_ = volume;
    auto listeners = volumeListeners_;  // a listener may remove itself
    for (auto& [token, listener] : listeners)
        listener(volume);
}

bool AudioFacility::vibrationEnabled() const {
    if (PrefsSettings::HasInstance())
        return PrefsSettings::Instance().GetBool(PrefsSettings::Key::Vibration);
    return vibrationEnabled_;
}

void AudioFacility::SetVibrationEnabled(bool enabled) {
    if (PrefsSettings::HasInstance())
        PrefsSettings::Instance().SetBool(PrefsSettings::Key::Vibration, enabled);
    else
        vibrationEnabled_ = enabled;
}

void AudioFacility::SetListenerVolume(float volume) {
    listenerVolume_ = std::isnan(volume) ? 0.0f : glm::clamp(volume, 0.0f, 1.0f);
    // The states are unchanged, but each gain depends on the listener's volume, so every source is
    // reported again.
    for (const auto& [id, state] : sources_)
        OnSourceChanged(id, &state, state.volume * listenerVolume_);
}

void AudioFacility::UpdateSource(int id, const AudioSourceState& state) {
    auto [it, added] = sources_.try_emplace(id, state);
    // Sources may report as often as they like: a state equal to the stored one stops here and
    // does not reach the backend.
    if (!added) {
        if (it->second == state)
            return;
        it->second = state;
    }
    OnSourceChanged(id, &it->second, state.volume * listenerVolume_);
}

void AudioFacility::RemoveSource(int id) {
    // Erasing an unknown id yields 0, so the backend hears no end for a source that was not
    // registered.
    if (sources_.erase(id))
        OnSourceChanged(id, nullptr, 0);
}

void AudioFacility::OnSourceChanged(int, const AudioSourceState*, float) {}

int AudioFacility::AddVolumeListener(std::function<void(float)> listener) {
    int token = nextListenerToken_++;
    volumeListeners_.emplace_back(token, std::move(listener));
    return token;
}

void AudioFacility::RemoveVolumeListener(int token) {
    std::erase_if(volumeListeners_, [&](const auto& entry) { return entry.first == token; });
}

// Clears the facility's own members only; values in a settings store stay. The token counter runs
// on, so a token from before the reset cannot remove a listener added after it.
void AudioFacility::ResetFacility() {
    volume_ = 1;
    vibrationEnabled_ = true;
    listenerVolume_ = 1;
    sources_.clear();
    lastShortVibration_.reset();
    volumeListeners_.clear();
}

AudioFacility& AudioFacility::Instance() {
    return gInstance ? *gInstance : Headless();
}

void AudioFacility::SetInstance(AudioFacility* facility) {
    gInstance = facility;
}

RecordingAudio& AudioFacility::Headless() {
    // Never destroyed: other statics may still play a sound at exit.
    static RecordingAudio* headless = [] {
        auto* audio = new RecordingAudio();
        Statics::OnRuntimeEnd([audio] { audio->Reset(); });
        return audio;
    }();
    return *headless;
}

}  // namespace velmora
