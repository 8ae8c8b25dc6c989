#pragma once
// The in-game panels (pause, win, fail, settings). For now it holds the two
// flags that the board reads and writes: a win has been declared, a fail has
// been raised.

#include "platform/core/behaviour.h"

namespace velmora {

class GameUIController : public Behaviour {
  public:
    // The win dialog has been asked for; a later coin opens nothing.
    static bool isFinish;
    // A fail has been raised (a pedestrian hit); cleared by every move request.
    static bool isLevelFail;
};

}  // namespace velmora
