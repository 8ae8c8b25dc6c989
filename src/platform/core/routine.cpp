/*
 * Connects coroutine suspension to the current runtime's scheduler. Each wait records its kind,
 * with a deadline or condition if it has one, in the slot being resumed. Awaiting another routine
 * hands control straight to the child, and back to the parent when it ends.
 */
#include "platform/core/routine.h"

#include "platform/core/check.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/runtime.h"

namespace velmora {

namespace {
RoutineScheduler& Scheduler() {
    return Runtime::Current().routines();
}
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto parent = h.promise().continuation)
        return parent;
    // A root routine has no continuation; the no-op handle lets the scheduler's resume() call
    // return.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    ContractViolation("a routine threw an exception", __FILE__, __LINE__);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// Start and co_await both release the handle, so this frees only a routine that was never handed
// over.
Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::InlineAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().continuation = parent;
    Scheduler().SetLeaf(child);
    return child;
}

void Routine::InlineAwaiter::await_resume() noexcept {
    if (child) {
        child.destroy();
        // Cleared so that the destructor does not destroy the finished child a second time.
        child = {};
    }
}

// Covers a parent frame destroyed in mid-await: its suspended child goes too, and so on down the
// chain.
Routine::InlineAwaiter::~InlineAwaiter() {
    if (child)
        child.destroy();
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    Time& t = Runtime::Current().time();
    // The deadline is absolute: at a frame time of 10.0, a wait of 0.5 ends at 10.5.
    Scheduler().SetWait(h, RoutineScheduler::WaitKind::Seconds, t.frameTime() + seconds);
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<> h) const {
    Time& t = Runtime::Current().time();
    Scheduler().SetWait(h, RoutineScheduler::WaitKind::RealSeconds, t.unscaledTime() + seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    Scheduler().SetWait(h, RoutineScheduler::WaitKind::Frame, 0);
}

void NextStep::await_suspend(std::coroutine_handle<> h) const {
    Scheduler().SetWait(h, RoutineScheduler::WaitKind::Step, 0);
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    Scheduler().SetWait(h, RoutineScheduler::WaitKind::Until, 0, condition);
}

}  // namespace velmora
