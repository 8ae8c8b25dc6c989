#pragma once
// The timed loading bar of both scenes: it fills over `loadingTime` seconds of
// game time, then opens "Game" from "Splash", or shows the play screen in
// "Game". Its text reads the percentage as a whole number, without a sign.

#include <string>

#include "platform/core/behaviour.h"

namespace velmora {

class Slider;
class Text;

class LoadingManager : public Behaviour {
  public:
    static constexpr const char kSplashScene[] = "Splash";
    static constexpr const char kGameScene[] = "Game";

    static LoadingManager* instance;

    // Authored on the scene object.
    Slider* loadingSlider = nullptr;
    Text* loadingText = nullptr;
    float loadingTime = 2;

    float loadingProgress = 0;

    void StartLoadingProgress();
    // The text for a progress: progress x 100 rounded half to even.
    static std::string ProgressText(float progress);

  protected:
    void Start() override;

  private:
    Routine LoadingRoutine();
    void UpdateUi();
};

}  // namespace velmora
