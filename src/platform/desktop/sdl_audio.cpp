/*
 * Plays one-shot sounds and music loops through an SDL audio device that a background thread
 * opens, so construction does not wait for it. One-shots go straight to the mixer, while looping
 * sources are kept in loops_ until both the device and the synthesized music exist. musicMutex_
 * guards the loops and the music, and SDL's device lock keeps the callback out of the mixer. Where
 * both are held, the mutex is taken first, and keeping that order avoids a deadlock.
 */
#include "platform/desktop/sdl_audio.h"

#include <cstdio>
#include <memory>

#include "platform/core/log.h"
#include "platform/desktop/music_loop.h"

namespace velmora::desktop {

SdlAudio::SdlAudio(float masterVolume) {
    mixer_.SetMasterVolume(masterVolume);
    opener_ = std::thread([this] { OpenDevice(); });
}

// The opener is joined first because it may itself start the music maker. The device closes last,
// since the maker locks it when its samples are ready.
SdlAudio::~SdlAudio() {
    closing_ = true;
    opener_.join();
    ReportOpening();
    if (musicMaker_.joinable())
        musicMaker_.join();
    if (const SDL_AudioDeviceID device = device_.load(); device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::OpenDevice() {
    std::string fault;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec want{}, have{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fault = std::string("no sound: ") + SDL_GetError();
    } else {
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 512;  // about 12 ms: a swipe's sound follows the finger
        want.callback = &SdlAudio::Callback;
        want.userdata = this;
        // Only the rate may differ from the request, so Callback can rely on mono floats.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device == 0) {
            fault = std::string("no sound device: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    // Held until the loops are checked: a concurrent OnSourceChanged either leaves its loop here
    // to be found, or sees the device open and starts the maker itself.
    std::lock_guard<std::mutex> lock(musicMutex_);
    openingFault_ = std::move(fault);
    if (device != 0) {
        // Set before device_ is published, because sounds are synthesized at this rate once the
        // device is seen.
        sampleRate_ = have.freq;
        device_.store(device);
        SDL_PauseAudioDevice(device, 0);
        // The loops asked for while the device opened start now.
        if (!loops_.empty())
            StartMusicMaker();
    }
    // Set after a failure too, so WaitForDevice returns false instead of waiting forever.
    opened_.store(true);
    openedChanged_.notify_all();
}

bool SdlAudio::WaitForDevice() {
    std::unique_lock<std::mutex> lock(musicMutex_);
    openedChanged_.wait(lock, [this] { return opened_.load(); });
    return device_.load() != 0;
}

void SdlAudio::ReportOpening() {
    if (reported_ || !opened_.load())
        return;
    reported_ = true;
    std::lock_guard<std::mutex> lock(musicMutex_);
    if (openingFault_.empty())
        return;
    // A release run turns the log off once it has started; the player is still told.
    if (Log::Enabled())
        Log::Warning(openingFault_);
    else
        std::fprintf(stderr, "velmora: %s\n", openingFault_.c_str());
}

void SdlAudio::Callback(void* self, Uint8* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    // SDL gives the length in bytes: 2048 bytes are 512 samples.
    audio->mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float));
}

void SdlAudio::OnPlaySound(const SoundRequest& request) {
    ++soundsPlayed_;
    // Until the device is open a sound is dropped: heard late it would belong to nothing.
    const SDL_AudioDeviceID device = device_.load();
    if (device == 0)
        return;
    auto recipe = static_cast<size_t>(RecipeFor(request.name));
    // Each recipe is synthesized on first use and kept, outside the device lock so that the
    // callback is not held up.
    if (!sounds_[recipe])
        sounds_[recipe] = std::make_shared<const std::vector<float>>(
            Synthesize(static_cast<SoundRecipe>(recipe), sampleRate_));
    // The callback runs on the device's thread; the lock keeps it out of the mixer meanwhile.
    SDL_LockAudioDevice(device);
    mixer_.Play(sounds_[recipe], request.pitch, request.gain);
    SDL_UnlockAudioDevice(device);
}

void SdlAudio::OnSourceChanged(int id, const AudioSourceState* state, float gain) {
    if (state && state->audible && !state->loop) {
        OnPlaySound(SoundRequest{state->clip, 1, state->volume, gain});
        return;
    }
    const bool loud = state && state->audible && state->loop;
    std::lock_guard<std::mutex> lock(musicMutex_);
    if (loud)
        loops_[id] = gain;
    else
        loops_.erase(id);
    // A loop asked for before the device is open starts when it opens.
    const SDL_AudioDeviceID device = device_.load();
    if (device == 0)
        return;
    if (loud)
        StartMusicMaker();
    // Until the music is made, the entry in loops_ is enough: the maker starts whatever is listed
    // there when it finishes.
    if (!music_)
        return;
    SDL_LockAudioDevice(device);
    if (loud)
        mixer_.PlayLoop(id, music_, gain);
    else
        mixer_.StopLoop(id);
    SDL_UnlockAudioDevice(device);
}

void SdlAudio::StartMusicMaker() {
    // A finished thread stays joinable until joined, so the music is made at most once. Callers
    // hold musicMutex_, which keeps two of them from both starting it.
    if (musicMaker_.joinable())
        return;
    musicMaker_ = std::thread([this] {
        std::vector<float> samples = SynthesizeMusicLoop(sampleRate_, &closing_);
        if (samples.empty())
            return;
        auto music = std::make_shared<const std::vector<float>>(std::move(samples));
        std::lock_guard<std::mutex> guard(musicMutex_);
        music_ = std::move(music);
        const SDL_AudioDeviceID device = device_.load();
        SDL_LockAudioDevice(device);
        for (const auto& [source, loopGain] : loops_)
            mixer_.PlayLoop(source, music_, loopGain);
        SDL_UnlockAudioDevice(device);
    });
}

void SdlAudio::OnVibrate(const VibrationRequest& request) {
    if (onVibrate)
        onVibrate(request);
}

}  // namespace velmora::desktop
