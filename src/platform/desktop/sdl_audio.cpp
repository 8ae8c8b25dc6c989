#include "platform/desktop/sdl_audio.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/desktop/music_loop.h"

namespace velmora::desktop {

SdlAudio::SdlAudio(float masterVolume) {
    mixer_.SetMasterVolume(masterVolume);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: a swipe's sound follows the finger
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::Warning(std::string("no sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    closing_ = true;
    if (musicMaker_.joinable())
        musicMaker_.join();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Callback(void* self, Uint8* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float));
}

void SdlAudio::OnPlaySound(const SoundRequest& request) {
    ++soundsPlayed_;
    if (device_ == 0)
        return;
    auto recipe = static_cast<size_t>(RecipeFor(request.name));
    if (!sounds_[recipe])
        sounds_[recipe] = std::make_shared<const std::vector<float>>(
            Synthesize(static_cast<SoundRecipe>(recipe), sampleRate_));
    // The callback runs on the device's thread; the lock keeps it out of the mixer meanwhile.
    SDL_LockAudioDevice(device_);
    mixer_.Play(sounds_[recipe], request.pitch, request.gain);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::OnSourceChanged(int id, const AudioSourceState* state, float gain) {
    if (device_ == 0)
        return;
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
    if (loud && !musicMaker_.joinable())
        musicMaker_ = std::thread([this] {
            std::vector<float> samples = SynthesizeMusicLoop(sampleRate_, &closing_);
            if (samples.empty())
                return;
            auto music = std::make_shared<const std::vector<float>>(std::move(samples));
            std::lock_guard<std::mutex> guard(musicMutex_);
            music_ = std::move(music);
            SDL_LockAudioDevice(device_);
            for (const auto& [source, loopGain] : loops_)
                mixer_.PlayLoop(source, music_, loopGain);
            SDL_UnlockAudioDevice(device_);
        });
    if (!music_)
        return;
    SDL_LockAudioDevice(device_);
    if (loud)
        mixer_.PlayLoop(id, music_, gain);
    else
        mixer_.StopLoop(id);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::OnVibrate(const VibrationRequest& request) {
    if (onVibrate)
        onVibrate(request);
}

}  // namespace velmora::desktop
