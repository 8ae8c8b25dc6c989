#pragma once
// A sound that belongs to an object: a named clip, played once or in a loop at
// the source's volume. It is heard while it plays, is enabled, sits on an active
// object and is not muted; the kit's audio facility does the playing and scales
// it by the listener's volume. Disabling the source or its object silences it
// and enabling it again resumes what it was playing.

#include <string>

#include "platform/core/component.h"

namespace velmora {

class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    bool loop = false;
    // Starts playing when the object first becomes active.
    bool playOnAwake = false;

    const std::string& clip() const { return clip_; }
    // An empty name is no clip. Changing the clip of a playing source plays the new one.
    void SetClip(std::string clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Playing, enabled, on an active object, not muted and with a clip.
    bool isAudible() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Sync();

    int id_;
    std::string clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
};

}  // namespace velmora
