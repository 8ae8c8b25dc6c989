#pragma once
// The prize wheel: its button asks for a rewarded video, and the reward spins
// the kit's wheel; the piece it stops on is shown on the win panel for 3 s and
// paid through the coin top-up.

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/kit/prize_wheel.h"

namespace velmora {

class Button;
class Text;
class Transform;

class Demo : public Behaviour {
  public:
    static constexpr float kWinPanelSeconds = 3.0f;
    static constexpr const char* kSpinningLabel = "Spinning...";
    static constexpr const char* kReadyLabel = "Spin Now";

    Button* uiSpinButton = nullptr;
    Text* uiSpinButtonText = nullptr;
    GameObject* spinning_PANNEL = nullptr;
    GameObject* win_Pannel = nullptr;
    Text* PRIZEText = nullptr;
    std::unique_ptr<PrizeWheel> prizeWheel;
    // The drawn wheel (pieces clockwise from the pointer at the top, turned
    // anticlockwise by its z angle), kept on the kit wheel's piece.
    Transform* wheelFace = nullptr;

    // The reward of the spin button's video.
    void Rewarded_Spin();

  protected:
    void Start() override;
    void Update() override;

  private:
    void OnSpinEnd(const PrizeWheelPiece& piece);
    void ShowAngle();
};

}  // namespace velmora
