#pragma once
// A timed loading bar for a screen that waits for an ad: it fills over
// `loadingTime` seconds of game time and shows the percentage as a whole
// number. It loads nothing and shows no ad.

#include <string>

#include "platform/core/behaviour.h"

namespace velmora {

class Slider;
class Text;

class LoadingAds_Manager : public Behaviour {
  public:
    static LoadingAds_Manager* instance;

    Slider* loadingSlider = nullptr;
    Text* loadingText = nullptr;
    float loadingTime = 2;
    float loadingProgress = 0;

    // Fills the bar again from empty.
    void StartLoadingProgress();
    // The label for a progress: progress x 100 rounded, halves to the even neighbour.
    static std::string ProgressLabel(float progress);

  protected:
    void Start() override;

  private:
    Routine LoadSceneWithProgress();
    void UpdateLoadingUI();
};

}  // namespace velmora
