#pragma once
// Named delayed and repeating calls of behaviours, in scaled time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class Behaviour;
class Time;

class NamedCalls {
  public:
    explicit NamedCalls(const Time& time) : time_(time) {}

    // rate < 0: once.
    void Add(Behaviour* owner, const std::string& name, float delay, float rate, std::function<void()> call);
    void Cancel(const Behaviour* owner, const std::string& name);
    void CancelAll(const Behaviour* owner);
    bool IsPending(const Behaviour* owner, const std::string& name) const;
    bool IsPendingAny(const Behaviour* owner) const;

    // Frame phase: runs every call that is due, in the order they were added.
    // A call may add or cancel calls; those added now wait for a later frame.
    void RunDue();

  private:
    struct Entry {
        uint64_t id;
        Behaviour* owner;
        std::string name;
        double due;
        float rate;
        std::function<void()> call;
        bool cancelled = false;
    };
    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<uint64_t> due_;  // this phase's ids; kept to reuse its storage
    uint64_t nextId_ = 1;
};

}  // namespace velmora
