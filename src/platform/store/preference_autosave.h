#pragma once
// Drives the delayed save of the current preference store from the frame loop,
// on the unscaled clock, so a paused game (time scale 0) still saves; and saves
// at once when the app pauses (the background, a full-screen ad), since a paused
// app runs no frames and may never come back. Create it once with
// runtime.Get<PreferenceAutosave>().

#include "platform/core/service.h"

namespace velmora {

class Runtime;

class PreferenceAutosave : public Service {
  public:
    explicit PreferenceAutosave(Runtime& runtime);
    ~PreferenceAutosave() override;

    // Last phase of the frame: the frame's own changes are already made.
    void OnDrawPhase() override;

  private:
    Runtime& runtime_;
    int pauseListener_ = 0;
};

}  // namespace velmora
