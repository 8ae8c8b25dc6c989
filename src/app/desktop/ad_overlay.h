#pragma once
// The desktop's picture of a full-screen test ad: a screen over the whole game
// with the format's name, a "Test ad" label and a close control. A rewarded
// kind counts down five seconds before it pays; closing it sooner pays nothing.
// A press anywhere else on the ad is a click on it.
//
// The game under it is paused while the ad is up (the SDK covers the app), so
// the overlay is driven by the window loop's real time, not by game frames.

namespace velmora {
class Button;
class GameObject;
class Runtime;
class Text;
namespace ads_sdk {
class FullScreenAd;
}
}  // namespace velmora

namespace velmora::desktop {

class AdOverlay {
  public:
    static constexpr double kRewardSeconds = 5.0;

    // Builds the screen, hidden, kept across scene loads.
    explicit AdOverlay(Runtime& runtime);

    // Follows the SDK's ad on screen, `seconds` of real time after the last call.
    void Tick(double seconds);
    bool visible() const;
    // The close control, as the back key presses it.
    void Close();
    // Whole seconds until a rewarded ad pays (0 once it has).
    int secondsLeft() const;

  private:
    void Show(const ads_sdk::FullScreenAd& ad);
    void Click();

    Runtime& runtime_;
    GameObject* root_ = nullptr;
    Text* format_ = nullptr;
    Text* countdown_ = nullptr;
    const ads_sdk::FullScreenAd* shown_ = nullptr;
    double watched_ = 0;
    bool earned_ = false;
};

}  // namespace velmora::desktop
