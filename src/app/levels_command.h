#pragma once
// The level designer's tools on the command line:
//   velmora levels check FILE... [--max-states N] [--no-playback] [--jobs N]
//   velmora levels solve FILE [--level I] [--max-states N]
//   velmora levels play FILE --level I --script FILE
//   velmora levels generate --count N --seed S --out FILE
//   velmora levels stats FILE

#include <iosfwd>

namespace CLI {
class App;
}

namespace velmora::app {

// Registers the `levels` subcommand under `app`. The subcommand that runs leaves
// its exit status in `exitCode`: 0 fine, 1 faults found (a level unsolvable),
// 2 a file cannot be read or written, 3 a search stopped at its cap. Wrong flags
// are CLI11 parse errors, for the caller to report with status 2.
void AddLevelsCommand(CLI::App& app, int& exitCode);
void AddLevelsCommand(CLI::App& app, int& exitCode, std::ostream& out, std::ostream& err);

}  // namespace velmora::app
