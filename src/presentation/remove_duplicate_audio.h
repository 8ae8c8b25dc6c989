#pragma once
// Keeps one background-music source and one bounce-sound source playing on its
// object: every 0.7 s the first music source plays the chosen track at the
// stored sound volume, a second plain "music" source is switched off, and only
// the first "bounce_spawn" source stays on.

#include <vector>

#include "platform/core/behaviour.h"

namespace velmora {

class AudioSource;

class RemoveDuplicateAudio : public Behaviour {
  public:
    static constexpr float kPassInterval = 0.7f;
    static constexpr size_t kPlayedTrack = 5;

    // At least six entries; the track at index 5 is the one played.
    std::vector<AudioSource*> MusicClips;

    // One pass over the sources of its object.
    void RemoveDuplicates();

  protected:
    void Start() override;
};

}  // namespace velmora
