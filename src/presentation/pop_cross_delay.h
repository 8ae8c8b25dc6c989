#pragma once
// Holds back a popup's close button for three seconds after the popup starts.

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;

class PopCrossDelay : public Behaviour {
  public:
    static constexpr float kDelay = 3.0f;

    GameObject* _Cross = nullptr;

  protected:
    void Start() override;

  private:
    Routine ShowCrossLater();
};

}  // namespace velmora
