#pragma once
// The slide spin: the scene's snapping list of prize buttons is stepped on a
// random number of times; the button left highlighted names the coins won,
// which are added to the balance and shown in a dialog for 3 s.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace velmora {

class Button;
class GameObject;
class Text;

class SlideSpinManager : public Behaviour {
  public:
    static constexpr int kFewestSteps = 30;
    static constexpr int kMostStepsExclusive = 50;
    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kDialogSeconds = 3.0f;

    // Authored on the scene object.
    std::vector<GameObject*> scrollbuttons;  // child 1 of each holds a text with its coins
    GameObject* reward_dialog = nullptr;
    Text* coinstext = nullptr;
    Button* start = nullptr;

    // Run-time state.
    int tempNo = 0;
    int SlideSpincoins = 0;

    void startSpin();
    void callback_() { startSpin(); }
    void startRandomSpining(int ran);
    void closeDialog();

    // The coins a prize text names: a whole number, as written on the button.
    static std::optional<int> ParseCoins(const std::string& text);

  private:
    Routine Spin();
    Routine ShowReward();
    void ReadResult();
};

}  // namespace velmora
