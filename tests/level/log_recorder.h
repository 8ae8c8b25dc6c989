/*
 * Adds a log listener on construction and removes it by its id on destruction, keeping each line
 * with its level in the order written.
 */
#pragma once
// Records the engine log lines written while it lives.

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
    // The listener holds this object's address and the destructor removes its id, so a copy would
    // remove the same listener twice.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::pair<LogLevel, std::string>> lines;

  private:
    int id_;
};

}  // namespace velmora::testing
