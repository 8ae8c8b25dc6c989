#pragma once
// The simple spin wheel's screen: the spin button turns the wheel; the sector
// it stops on pays a fixed amount into the stored balance, adds it to the
// coins won here, and 0.7 s later shows the win popup, whose button lets the
// wheel be spun again.

#include <string>

#include "platform/core/behaviour.h"
#include "rewards/spin_wheel.h"

namespace velmora {

class Button;
class Text;

class WheelManager : public Behaviour {
  public:
    static constexpr float kPopupDelay = 0.7f;

    SpinWheel wheel;
    // Coins won at this wheel since it started.
    int money = 0;
    Text* text = nullptr;
    GameObject* win = nullptr;
    Text* winT = nullptr;
    Button* spin = nullptr;
    // The stored balance's key.
    std::string totalcashStr;
    GameObject* _Spinner = nullptr;

    // What sector 1 to 8 pays; 0 for any other.
    static int SectorCoins(int sector);

    void Spin();
    void callback() { Spin(); }
    void UpdateText();
    void show_popup();
    void OkWin();
    bool spinning() const;

  protected:
    void Start() override;

  private:
    void OnSector(int sector);

    RoutineHandle run_;
};

}  // namespace velmora
