#pragma once
// Work posted from any thread and run on the main thread in the frame phase,
// in the order it was posted. The only thread-safe part of the runtime.

#include <functional>
#include <mutex>
#include <vector>

namespace velmora {

class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while draining waits
    // for the next frame.
    void Drain();
    bool Empty() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace velmora
