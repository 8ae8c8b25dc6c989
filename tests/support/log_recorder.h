#pragma once
// Records the engine log lines written while it lives, with their levels.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace velmora::testing {

class LogRecorder {
  public:
    LogRecorder() {
        Log::SetConsole(false);
        id_ = Log::AddListener(
            [this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
    }
    ~LogRecorder() { Log::RemoveListener(id_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int Count(LogLevel level) const {
        int n = 0;
        for (const auto& [l, t] : lines)
            n += l == level ? 1 : 0;
        return n;
    }
    // How many lines read exactly `text`, at any level.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& [l, t] : lines)
            n += t == text ? 1 : 0;
        return n;
    }
    bool Logged(const std::string& text) const { return Count(text) > 0; }
    // The first line of `level` that holds every fragment, or "" when none does.
    std::string Find(LogLevel level, std::initializer_list<std::string> fragments) const {
        for (const auto& [l, t] : lines) {
            if (l != level)
                continue;
            bool all = true;
            for (const auto& f : fragments)
                all = all && t.find(f) != std::string::npos;
            if (all)
                return t;
        }
        return "";
    }

    std::vector<std::pair<LogLevel, std::string>> lines;

  private:
    int id_ = 0;
};

}  // namespace velmora::testing
