#pragma once
// The privacy gate of the Splash scene: on the first run the privacy panel
// waits for the player to accept the policy; on later runs the loading panel
// shows and the loading bar starts half a second later. Three seconds after
// the gate starts it also polls for the splash ads and shows each one as soon
// as it has loaded.

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;

class privacy_script : public Behaviour {
  public:
    static constexpr float kCancelDelay = 0.5f;
    static constexpr float kAdsDelay = 3.0f;

    GameObject* privacy_panel = nullptr;
    GameObject* loading_panel = nullptr;

    void accept_privacy();
    void cancel_privacy();
    void Show_ADs();
    void show_banner();
    void showadaptivead();
    void showIntersetial();
    void showarectangle();

  protected:
    void Awake() override;
};

}  // namespace velmora
