#pragma once
// Keeps the running routines, resumes them when their waits are over, and
// stops them on request. Slots are reused; handles carry a generation.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/routine.h"
#include "platform/core/slot_pool.h"

namespace velmora {

class Behaviour;
class Time;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    // Frame phase: routines waiting for a frame, for seconds or for a condition.
    void ResumeFrameWaits();
    // Physics step phase: routines waiting for a step.
    void ResumeStepWaits();

    // Called by the awaitables while a routine is being resumed.
    enum class WaitKind { None, Frame, Step, Seconds, RealSeconds, Until };
    void SetWait(std::coroutine_handle<> leaf, WaitKind kind, double until, std::function<bool()> cond = {});
    // The routine whose frames are running now, for nested inline routines.
    void SetLeaf(std::coroutine_handle<> leaf);

  private:
    struct Slot {
        Behaviour* owner = nullptr;
        Routine::Handle root;
        std::coroutine_handle<> leaf;
        WaitKind wait = WaitKind::None;
        double until = 0;    // seconds, scaled or real
        uint64_t stamp = 0;  // frame or step count when the wait began
        std::function<bool()> condition;
        bool running = false;
        bool stopRequested = false;
    };

    bool Due(uint32_t index, bool stepPhase) const;
    void CollectDue(bool stepPhase);
    void Resume(uint32_t index);
    void Free(uint32_t index);

    const Time& time_;
    SlotPool<Slot> slots_;
    std::vector<uint32_t> due_;  // this phase's slots to resume; kept to reuse its storage
    int current_ = -1;
};

}  // namespace velmora
