#pragma once
// The master-volume slider: the listener's volume, stored under "Volume" and
// restored when the panel starts, so that the player's setting survives a
// restart.

#include "platform/core/behaviour.h"

namespace velmora {

class Slider;

class VolumeSettingsPanel : public Behaviour {
  public:
    Slider* volumeSlider = nullptr;

    // Wired to the slider's change event.
    void UpdateVolume(float value);

  protected:
    void Start() override;
};

}  // namespace velmora
