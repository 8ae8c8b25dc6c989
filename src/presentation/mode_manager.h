#pragma once
// The mode selection: a chosen mode is stored under "selectedmode" followed by
// its index, and the play button appears.

#include <vector>

#include "platform/core/behaviour.h"

namespace velmora {

class Button;
class GameObject;

class ModeManager : public Behaviour {
  public:
    std::vector<Button*> modeButtons;
    GameObject* PlayButton = nullptr;

    void SetSelectedMode(int index);
};

}  // namespace velmora
