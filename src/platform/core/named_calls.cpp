/*
 * Keeps delayed calls in one list in the order they were added, and runs the due ones once per
 * RunDue. Cancelling only marks an entry; RunDue skips marked entries and erases them at its end,
 * so the list never shrinks while calls are running.
 */
#include "platform/core/named_calls.h"

#include <algorithm>

#include "platform/core/time.h"

namespace velmora {

void NamedCalls::Add(Behaviour* owner, const std::string& name, float delay, float rate,
                     std::function<void()> call) {
    // The due time is fixed here from the current frame time, and a negative delay counts as zero.
    entries_.push_back(
        Entry{nextId_++, owner, name, time_.frameTime() + (delay > 0 ? delay : 0), rate, std::move(call)});
}

void NamedCalls::Cancel(const Behaviour* owner, const std::string& name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name == name)
            e.cancelled = true;
}

void NamedCalls::CancelAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner)
            e.cancelled = true;
}

bool NamedCalls::IsPending(const Behaviour* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner && e.name == name; });
}

bool NamedCalls::IsPendingAny(const Behaviour* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner; });
}

void NamedCalls::RunDue() {
    const double now = time_.frameTime();
    // Walk by id, not by reference: a call may add entries and reallocate.
    due_.clear();
    for (auto& e : entries_)
        if (!e.cancelled && e.due <= now + 1e-9)
            due_.push_back(e.id);
    for (size_t k = 0; k < due_.size(); ++k) {
        const uint64_t id = due_[k];
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        // A call that ran earlier in this phase may have cancelled this one.
        if (it == entries_.end() || it->cancelled)
            continue;
        // Copied because the call may add entries, and a reallocation would move the function
        // while it runs.
        std::function<void()> call = it->call;
        if (it->rate >= 0) {
            // Steps from the old due time, not from now, so repeats do not drift: due 1.0 with
            // rate 0.5, run at 1.7, gives 1.5, and the missed repeat runs in the next phase.
            it->due += it->rate > 0 ? it->rate : Time::kFixedStep;
        } else {
            // Marked before the call, so a one-shot no longer counts as pending inside its own
            // body and may add itself again under the same name.
            it->cancelled = true;
        }
        call();
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
        entries_.end());
}

}  // namespace velmora
