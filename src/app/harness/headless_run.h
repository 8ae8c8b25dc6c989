#pragma once
// `velmora play --headless`: the whole game with no window, on frames of
// exactly 1/60 s, driven by a script of inputs, printing JSON lines: the log
// lines of the engine log while it is on, state lines on request and a final
// state line when the script ends.
//
// Exit status: 0 when the script ran to its end; 2 for a bad option, an
// unreadable or faulty script (the error names the line), or a data file that
// does not load (the error names the file, the JSON path and the fault; nothing
// is written then).

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/harness/headless_options.h"
#include "app/harness/script.h"
#include "platform/core/math.h"

namespace velmora::content {
struct GameAssets;
}

namespace velmora::harness {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;
// A swipe moves the finger this far, in this many frames.
inline constexpr float kSwipeDistance = 100.0f;
inline constexpr int kSwipeFrames = 5;

// What a driver of the started game may do: run a frame, swipe board car `car`
// towards a unit screen direction (y up), as a script's `swipe` does.
class HeadlessControls {
  public:
    virtual ~HeadlessControls() = default;
    virtual void Frame() = 0;
    virtual void Swipe(int car, Vec2 direction) = 0;
};
using HeadlessDriver = std::function<void(HeadlessControls&)>;

// The game started as for a script, then handed to `driver`; a final state
// line follows. `assets`, when given, stand for the options' asset files, so
// that many runs load them once. Throws what RunHeadless reports.
int PlayDriven(const HeadlessOptions& options, std::ostream& out, const HeadlessDriver& driver,
               const content::GameAssets* assets = nullptr);

int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

// The next input for the game, chosen once the previous one has run; nothing
// ends the run. What the soak bot and the save drill play with in place of a
// script file; the options' script is not read.
using CommandSource = std::function<std::optional<ScriptCommand>()>;
int PlayFrom(const HeadlessOptions& options, const CommandSource& next, std::ostream& out, std::ostream& err);
// On the process's standard output and error.
int RunHeadless(const HeadlessOptions& options);

// Where no window can open (no display, or a build without one): says why on
// `err` and plays the short headless demo instead.
int PlayDemoInstead(const HeadlessOptions& options, const std::string& why, std::ostream& out,
                    std::ostream& err);
int PlayDemoInstead(const HeadlessOptions& options, const std::string& why);

}  // namespace velmora::harness
