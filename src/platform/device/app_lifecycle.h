#pragma once
// The app's life cycle as the platform reports it: whether the app is in the
// background, and whether one of the app's own full-screen activities (an ad,
// say) covers the game. Either pauses the app: the front ends run no game
// frames while it is paused, as a phone stops the game's player.
//
// Pause listeners hear every change of the paused state; state listeners hear
// the moves between background and foreground only.

#include <functional>

namespace velmora {

class AppLifecycle {
  public:
    using PauseListener = std::function<void(bool paused)>;
    using StateListener = std::function<void(bool foreground)>;

    static bool isPaused();
    static bool inBackground();
    static bool covered();

    static void SetInBackground(bool background);
    static void SetCovered(bool covered);

    // Ids for removal; a listener may remove itself while it is called.
    static int AddPauseListener(PauseListener listener);
    static void RemovePauseListener(int id);
    static int AddStateListener(StateListener listener);
    static void RemoveStateListener(int id);
};

}  // namespace velmora
