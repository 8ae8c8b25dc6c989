/*
 * Runs each routine from a slot that owns its coroutine frame. Start resumes it at once; during a
 * resume the awaitables call SetWait or SetLeaf, which write to the slot named by current_ (-1
 * outside a resume). The two phase walks later resume the slots whose wait Due finds to be over. A
 * slot keeps both the root, which is destroyed to end the routine, and the leaf, the innermost
 * routine, where execution continues.
 */
#include "platform/core/routine_scheduler.h"

#include "platform/core/check.h"
#include "platform/core/time.h"

namespace velmora {

namespace {
// Seconds waits resume when the clock is within this much of their end, so
// that float frame times summing to 0.49999997 do not cost a whole frame.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_.IsTaken(i))
            Free(i);
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine)
        return {};
    const SlotPool<Slot>::Ref ref = slots_.Acquire();
    Slot& s = slots_[ref.index];
    s.owner = owner;
    s.root = routine.release();
    s.leaf = s.root;
    // A routine that ends without waiting is already freed when this returns, so the caller's
    // handle then refers to no running routine.
    Resume(ref.index);
    return RoutineHandle{ref.index, ref.generation};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle))
        return;
    Slot& s = slots_[handle.index];
    // A routine may stop itself, and a frame must not be destroyed while it executes. It is only
    // marked here, and Resume frees it once control returns.
    if (s.running) {
        s.stopRequested = true;
    } else {
        Free(handle.index);
    }
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!slots_.IsTaken(i) || s.owner != owner)
            continue;
        if (s.running) {
            s.stopRequested = true;
        } else {
            Free(i);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Slot* s = slots_.Find({handle.index, handle.generation});
    return s && !s->stopRequested;
}

int RoutineScheduler::RunningCount() const {
    int running = 0;
    for (uint32_t i = 0; i < slots_.size(); ++i)
        running += slots_.IsTaken(i) && !slots_[i].stopRequested ? 1 : 0;
    return running;
}

void RoutineScheduler::SetWait(std::coroutine_handle<> leaf, WaitKind kind, double until,
                               std::function<bool()> cond) {
    VELMORA_CHECK(current_ >= 0,
                  "a routine waited outside the routine scheduler (start it with StartRoutine)");
    Slot& s = slots_[static_cast<size_t>(current_)];
    s.leaf = leaf;
    s.wait = kind;
    s.until = until;
    // Due needs a later count than this one: a frame wait begun at count 7 is over at 8, so a loop
    // on NextFrame cannot resume twice in one frame.
    s.stamp = kind == WaitKind::Step ? time_.stepCount() : time_.frameCount();
    s.condition = std::move(cond);
}

void RoutineScheduler::SetLeaf(std::coroutine_handle<> leaf) {
    VELMORA_CHECK(current_ >= 0, "a routine was awaited outside the routine scheduler");
    slots_[static_cast<size_t>(current_)].leaf = leaf;
}

bool RoutineScheduler::Due(uint32_t index, bool stepPhase) const {
    const Slot& s = slots_[index];
    if (!slots_.IsTaken(index) || s.running || s.stopRequested)
        return false;
    if (stepPhase)
        return s.wait == WaitKind::Step && time_.stepCount() > s.stamp;
    switch (s.wait) {
        case WaitKind::Frame:
            return time_.frameCount() > s.stamp;
        case WaitKind::Seconds:
            // Timed waits ignore the stamp, so a zero-second wait begun earlier in the frame can
            // end in this same phase.
            return time_.frameTime() + kWaitTolerance >= s.until;
        case WaitKind::RealSeconds:
            return time_.unscaledTime() + kWaitTolerance >= s.until;
        case WaitKind::Until:
            // A condition that holds is called by CollectDue and again just before the resume, so
            // it has to tolerate repeated calls.
            return time_.frameCount() > s.stamp && s.condition && s.condition();
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    // Slots started during the walk already ran to their first wait.
    CollectDue(false);
    // Resume in slot order; a routine resumed earlier in the walk may stop a
    // later one, which Due then refuses.
    for (size_t k = 0; k < due_.size(); ++k)
        if (Due(due_[k], false))
            Resume(due_[k]);
}

void RoutineScheduler::ResumeStepWaits() {
    CollectDue(true);
    for (size_t k = 0; k < due_.size(); ++k)
        if (Due(due_[k], true))
            Resume(due_[k]);
}

void RoutineScheduler::CollectDue(bool stepPhase) {
    due_.clear();
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (Due(i, stepPhase))
            due_.push_back(i);
}

void RoutineScheduler::Resume(uint32_t index) {
    std::coroutine_handle<> leaf;
    {
        Slot& s = slots_[index];
        s.running = true;
        // Reset before the resume, since the routine registers its next wait during it; a later
        // reset would erase that wait.
        s.wait = WaitKind::None;
        s.condition = nullptr;
        leaf = s.leaf;
    }
    // Resumes nest when a routine starts another: if slot 2 starts slot 5, current_ goes from 2 to
    // 5 and back to 2, so the first routine's next wait lands in its own slot.
    int previous = current_;
    current_ = static_cast<int>(index);
    leaf.resume();
    current_ = previous;
    Slot& s = slots_[index];
    s.running = false;
    if (s.root.done() || s.stopRequested)
        Free(index);
}

void RoutineScheduler::Free(uint32_t index) {
    Routine::Handle root;
    {
        Slot& s = slots_[index];
        // Destroying the root is enough, as its frame holds the awaiter that owns any nested
        // child.
        root = s.root;
        s.root = {};
        s.leaf = {};
        s.owner = nullptr;
        s.condition = nullptr;
        s.wait = WaitKind::None;
        s.running = false;
        s.stopRequested = false;
    }
    slots_.Release(index);
    // Destroying the frame runs destructors of its locals, which may touch the scheduler.
    if (root)
        root.destroy();
}

}  // namespace velmora
