#pragma once
// Keeps the game's sound volume in step with its slider and the stored
// "SoundVolume": the kit's audio facility and every audio source tagged
// "sound" play at it. The first run stores 0.5.

#include <vector>

#include "platform/core/behaviour.h"

namespace velmora {

class AudioSource;
class Slider;

class SoundManager : public Behaviour {
  public:
    static constexpr const char kSoundTag[] = "sound";
    static constexpr float kFirstRunVolume = 0.5f;

    Slider* soundVolumeSlider = nullptr;
    float soundVolume = 1;
    std::vector<AudioSource*> audioSources;

    // Wired to the slider's change event: apply, store, save at once (the
    // first run's default is left to the next automatic save).
    void OnSoundVolumeChanged();
    void OnMusicVolumeChanged() {}
    void SetVolumes();

  protected:
    void Start() override;

  private:
    bool settingFirstRunVolume_ = false;
};

}  // namespace velmora
