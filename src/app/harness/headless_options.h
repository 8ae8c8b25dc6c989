#pragma once
// The options of `velmora play --headless`, and the flags that set them.

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace velmora::harness {

// Before any real date: a headless run on a player's data directory never
// records a time still to come.
inline constexpr int64_t kHeadlessClockStart = 1'000'000'000;

struct HeadlessOptions {
    bool headless = false;
    std::string script;            // script file; empty: no input, just the final state
    std::string levels;            // level database replacing the shipped one; empty: the shipped one
    std::optional<int> level;      // the level a fresh data directory starts at
    std::optional<uint32_t> seed;  // fixes the platform's random generator
    std::string dataDir;           // empty: $XDG_DATA_HOME/velmora, or ~/.local/share/velmora
    std::string screen = "1080x1920";
    bool development = false;
    // Start at "Game" in play, as if the privacy gate, the loading bar, the
    // start-up popup and the menu's play button had been passed.
    bool skipSplash = false;
    std::string assetsDir;  // empty: the assets the program was built with
    // The device: no network at start, and its memory size in megabytes.
    bool offline = false;
    std::optional<int> memory;
    // The simulated ad network: the share of loads that fill, and their latency in seconds.
    std::optional<double> adFill;
    std::optional<double> adLatency;
    // The wall clock's start in seconds since the epoch: headless runs keep
    // their own clock, from kHeadlessClockStart unless given.
    std::optional<int64_t> clock;
    // The short demo of a machine with no display: level 1 played by the
    // solver's swipes on a scratch data directory, told in plain lines.
    bool demo = false;
    // The level tools' start: this level of the list is built as it stands,
    // whatever the stored progress would pick. Not a player's option.
    std::optional<int> directLevel;
};

// Adds --headless, --script, --levels, --level, --seed, --data-dir, --screen,
// --development, --offline, --memory, --ad-fill, --ad-latency, --clock and --skip-splash to the play
// subcommand.
void AddPlayOptions(CLI::App* play, HeadlessOptions& options);

}  // namespace velmora::harness
