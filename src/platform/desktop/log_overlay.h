#pragma once
// The developer's on-screen console: the last lines of the engine log, kept
// from the moment it is created. Lines may come from other threads (the
// analytics SDK's worker), so they are kept under a lock.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace velmora::desktop {

class LogOverlay {
  public:
    explicit LogOverlay(size_t keep = 14);
    ~LogOverlay();
    LogOverlay(const LogOverlay&) = delete;
    LogOverlay& operator=(const LogOverlay&) = delete;

    bool visible = false;

    // The kept lines, oldest first, warnings and errors marked.
    std::vector<std::string> Lines() const;

  private:
    size_t keep_;
    int listener_;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

}  // namespace velmora::desktop
