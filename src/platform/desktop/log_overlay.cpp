/*
 * Collects log lines through a listener into a bounded queue, dropping the oldest beyond keep_,
 * and hands out copies under the same lock.
 */
#include "platform/desktop/log_overlay.h"

namespace velmora::desktop {

LogOverlay::LogOverlay(size_t keep) : keep_(keep) {
    listener_ = Log::AddListener([this](LogLevel level, const std::string& text) {
        std::string line = level == LogLevel::Error     ? "error: " + text
                           : level == LogLevel::Warning ? "warning: " + text
                                                        : text;
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(std::move(line));
        while (lines_.size() > keep_)
            lines_.pop_front();
    });
}

LogOverlay::~LogOverlay() {
    // The listener captures `this`, so it must be gone before the members are.
    Log::RemoveListener(listener_);
}

std::vector<std::string> LogOverlay::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

}  // namespace velmora::desktop
