#pragma once
// The harness's script of inputs: one command a line, `#` starts a comment.
//
//   wait S                    advance game time by S seconds, 0 to kMaxWaitSeconds
//   swipe I DIR               press on board car I, move 100 px towards DIR
//                             (left, right, up, down), release
//   press X Y | drag X Y | release X Y   raw pointer events, screen pixels
//   click NAME                press the active, interactable button (or toggle) on object NAME
//   slider NAME V             set the slider on object NAME to V, as a drag would
//   state                     print a state line
//   ad watch|close|click      what the viewer does with the full-screen ad on screen
//   network on|off            the device's reachability
//   app background|foreground the platform's pause and resume
//   consent accept|refuse     the answer on the consent form on screen

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace velmora::harness {

// Ten minutes of game time: longer than any level takes, short enough that a
// mistyped wait ends in a reasonable time.
inline constexpr float kMaxWaitSeconds = 600;

struct ScriptCommand {
    enum class Kind { Wait, Swipe, Press, Drag, Release, Click, Slider, State, Ad, Network, App, Consent };
    Kind kind = Kind::State;
    int line = 0;          // 1-based line of the script
    float seconds = 0;     // Wait
    float value = 0;       // Slider
    int car = 0;           // Swipe: index in the spawned-car list
    Vec2 direction{0, 0};  // Swipe: unit screen direction (y up)
    Vec2 point{0, 0};      // Press, Drag, Release
    std::string name;      // Click, Slider: the object; Ad, Network, App, Consent: the word after it
};

// A fault of the script, with the line it is on.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& file, int line, const std::string& message);
    int line() const { return line_; }

  private:
    int line_;
};

// Throws ScriptError for the first faulty line.
std::vector<ScriptCommand> ParseScript(std::string_view text, const std::string& file);

}  // namespace velmora::harness
