#pragma once
// An event that UI controls raise (a click, a new slider value) and that any
// number of listeners subscribe to.
//
// Listeners run in the order they were added, over a copy of the list: a
// listener may add or remove listeners, or destroy the control, without
// disturbing the call in progress.

#include <functional>
#include <utility>
#include <vector>

namespace velmora {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            e.call(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace velmora
