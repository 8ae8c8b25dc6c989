#pragma once
// The SDK's simulated latencies: requests wait in a list with the time they
// complete, and each tween phase takes out the ones that are due.

#include <utility>
#include <vector>

namespace velmora::ads_sdk {

// Removes from `pending`, in order, every entry whose `due` time has come and
// returns them. Entries that the caller then adds wait for a later call.
template <typename Entry>
std::vector<Entry> TakeDue(std::vector<Entry>& pending, double now) {
    std::vector<Entry> due;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

}  // namespace velmora::ads_sdk
