#pragma once
// Routines: C++20 coroutines that a behaviour runs over many frames.
//
//   Routine Blink() {
//       for (int i = 0; i < 3; ++i) {
//           light.SetActive(!light.activeSelf());
//           co_await WaitSeconds(0.5f);
//       }
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. `co_await` takes scaled seconds,
// real seconds, the next frame, the next physics step, a condition, or another
// routine, which then runs inline to its end. Routines stop when they return,
// when stopped through their handle, and when their behaviour's object stops
// being active or is destroyed.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/routine_frames.h"

namespace velmora {

class RoutineScheduler;

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one inline
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) { FreeRoutineFrame(frame, size); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inline; the awaiter resumes when it ends.
    struct InlineAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() noexcept;
        ~InlineAwaiter();
    };
    InlineAwaiter operator co_await() && { return InlineAwaiter{release()}; }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// A reference to a started routine. Reads as not running once the routine has
// ended or was stopped, even if its slot was reused since.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no routine
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Waits. Each suspends the running routine until its condition holds.
struct WaitSeconds {
    float seconds;  // scaled game time
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;  // unscaled time
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct NextStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame, in the routine phase.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

}  // namespace velmora
