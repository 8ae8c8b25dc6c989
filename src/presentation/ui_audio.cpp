/*
 * Plays the button click by name through the kit's audio facility.
 */
#include "presentation/ui_audio.h"

#include "platform/kit/audio_facility.h"

namespace velmora::UiAudio {

void PlayButtonAudio() {
    AudioFacility::Instance().PlaySound(kButtonClick);
}

}  // namespace velmora::UiAudio
