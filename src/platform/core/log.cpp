/*
 * Sends each line to the console logger and to the registered listeners, both behind one switch.
 * All state sits in a single function-local object.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

#include "platform/core/statics.h"

namespace velmora::Log {
namespace {

struct State {
    // Set back to true when a runtime ends; the other fields keep their values from run to run.
    bool enabled = true;
    bool console = true;
    LogLevel consoleLevel = LogLevel::Info;
    int nextId = 1;
    std::map<int, Listener> listeners;
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("velmora");
};

// Built on first use, so static initialisers in other source files can log whatever order they run
// in.
State& S() {
    static State state;
    return state;
}

// The switch belongs to a run: a release run turns the log off, and the next
// run (a test, say) starts with it on again.
const bool kSwitchReset = Statics::OnRuntimeEnd([] { S().enabled = true; });

void Write(LogLevel level, std::string_view text) {
    State& s = S();
    if (!s.enabled)
        return;
    // The level limits the console only: with Warning set, an Info line skips the console but
    // still reaches the listeners.
    if (s.console && level >= s.consoleLevel) {
        switch (level) {
            case LogLevel::Info:
                // The text goes in as an argument, so braces inside it are not read as format
                // fields.
                s.logger->info("{}", text);
                break;
            case LogLevel::Warning:
                s.logger->warn("{}", text);
                break;
            case LogLevel::Error:
                s.logger->error("{}", text);
                break;
        }
    }
    std::string line(text);
    // Copy: a listener may remove itself.
    auto listeners = s.listeners;
    // Because the copy is walked, a listener removed by an earlier one still hears this line, and
    // one added now waits for the next.
    for (auto& [id, listener] : listeners)
        listener(level, line);
}

}  // namespace

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void SetEnabled(bool enabled) {
    S().enabled = enabled;
}
bool Enabled() {
    return S().enabled;
}
int AddListener(Listener listener) {
    int id = S().nextId++;
    S().listeners.emplace(id, std::move(listener));
    return id;
}
void RemoveListener(int id) {
    // An unknown id erases nothing.
    S().listeners.erase(id);
}
void SetConsole(bool on) {
    S().console = on;
}
void SetConsoleLevel(LogLevel least) {
    S().consoleLevel = least;
}

}  // namespace velmora::Log
