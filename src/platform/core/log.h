#pragma once
// The engine log: one named spdlog logger that the whole program writes to.
// It can be switched off (release builds do) and can feed extra sinks, such as
// the headless harness's JSON lines or the desktop's on-screen console.

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Whether log lines reach the sinks at all.
void SetEnabled(bool enabled);
bool Enabled();

// A listener receives every line that passes the switch. Returns an id for removal.
using Listener = std::function<void(LogLevel, const std::string&)>;
int AddListener(Listener listener);
void RemoveListener(int id);

// Console output of the log (stderr). Tests and the harness turn it off.
void SetConsole(bool on);
// The least level the console prints (listeners still hear every line): a
// player's terminal shows warnings and errors, not the game's running talk.
void SetConsoleLevel(LogLevel least);

}  // namespace Log
}  // namespace velmora
