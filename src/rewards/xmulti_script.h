#pragma once
// The slide multiplier: a slider sweeps between 0 and 70 and back over seven
// bands marked x2 to x8; the band under it multiplies a base reward of 100
// coins, and the amount on offer is shown as it changes. The in-game screen
// stops the slider and pays what it shows once the player has watched a video.

#include <vector>

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;
class Slider;
class Text;

class XmultiScript : public Behaviour {
  public:
    static constexpr float kStepSeconds = 0.01f;
    static constexpr int kTopValue = 70;
    static constexpr int kBands = 7;
    static constexpr int kLowestMultiplier = 2;

    // The multiplier of the scene, set when it starts.
    static XmultiScript* Instance;

    // Authored on the scene object.
    GameObject* xmulty_panel = nullptr;
    GameObject* xmult_rewarded_popup = nullptr;
    std::vector<GameObject*> X_values;  // the band markers, x2 first; child 1 of each is its highlight
    Slider* X_slider = nullptr;         // its range must hold 0 to 70
    GameObject* max_Reward_Btn = nullptr;
    GameObject* maximium_reward_Pannel = nullptr;
    Text* multy_text = nullptr;
    Text* multy_text1 = nullptr;

    // Run-time state.
    int X_multy = 0;
    int x_value = kLowestMultiplier;
    int level_reward = 100;
    int rewarded_cash = 200;

    void show_xmulti_panel();
    // Stops the sweep where it is; rewarded_cash keeps what it shows.
    void Cancel_InvokeRepeating();
    void close_xmulti();
    void ShowInterstitialAD_();

    // The band of a slider value: 0 for [0, 10], 1 for [11, 20], ... 6 for
    // [61, 70]; -1 for a value between two bands or outside them.
    static int BandOf(float value);
    bool sweeping() const { return IsInvoking(kSweepCall); }

  protected:
    void Start() override;

  private:
    static constexpr const char* kSweepCall = "slide_x_multi";

    void StartSweep();
    void RunDueSteps();
    void Step();
    void ShowBand();

    bool up_ = true;
    double nextStep_ = 0;
};

}  // namespace velmora
