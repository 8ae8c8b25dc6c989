/*
 * Starts coroutines on a Behaviour and checks when each one resumes, ends or is refused.
 * StartRoutine runs the body up to its first wait before it returns, and later progress comes from
 * Frames or Advance, which move time and let due waits resume. The bodies leave traces in counters
 * or in the fixture's log, so the order of entries shows the order of execution. Stopping a
 * routine, deactivating its object and misusing the scheduler are covered as well.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

class Host : public Behaviour {};

class RoutineTest : public RuntimeFixture {
  protected:
    Host& host = runtime->CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesAfterTheSeconds) {
    // The lambda stays in a local because a coroutine body reaches its captures through the
    // closure object, which has to outlive every resume. A closure created as a temporary inside
    // the StartRoutine call would be gone by the time the wait ends.
    auto r = [&]() -> Routine {
        log.push_back("begin");
        co_await WaitSeconds(0.5f);
        log.push_back("end");
    };
    RoutineHandle h = host.StartRoutine(r());
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Advance(0.49);
    EXPECT_EQ(log.size(), 1u);
    Advance(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(host.IsRunning(h));
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsButNotRealOnesOrFrames) {
    int scaled = 0, real = 0, frames = 0;
    auto routine1 = [&]() -> Routine {
        co_await WaitSeconds(0.1f);
        ++scaled;
    };
    host.StartRoutine(routine1());
    auto routine2 = [&]() -> Routine {
        co_await WaitRealSeconds(0.1f);
        ++real;
    };
    host.StartRoutine(routine2());
    auto routine3 = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            ++frames;
        }
    };
    host.StartRoutine(routine3());
    runtime->time().SetTimeScale(0);
    // Real time still passes at scale 0, so 30 frames outlast the 0.1 s real wait while the scaled
    // wait makes no progress. The counter reaches exactly 30 because starting the routine only
    // took it to its first NextFrame, without counting.
    Frames(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(runtime->time().stepCount(), 0u) << "no physics steps at time scale 0";
    runtime->time().SetTimeScale(1);
    Frames(7);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesAndNamedCalls) {
    int ticks = 0;
    bool called = false;
    auto routine4 = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    };
    RoutineHandle h = host.StartRoutine(routine4());
    host.Invoke("later", 0.1f, [&] { called = true; });
    // These three frames must together last less than 0.1 s, or the named call would fire before
    // the object is deactivated.
    Frames(3);
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.IsRunning(h));
    EXPECT_FALSE(host.IsInvoking("later"));
    // Activating the object again revives nothing: the counter stays at the three ticks made
    // before, and the named call is gone for good.
    host.gameObject().SetActive(true);
    Frames(20);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(called);
}

TEST_F(RoutineTest, StepWaitsResumeOncePerPhysicsStep) {
    std::vector<uint64_t> steps;
    auto routine5 = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextStep();
            // The values 1, 2, 3 show that the step count has already gone up when a step waiter
            // resumes, and that a waiter which waits again inside a step is held until the next
            // one.
            steps.push_back(runtime->time().stepCount());
        }
    };
    host.StartRoutine(routine5());
    Frames(1, 0.06f);  // three steps in one frame
    EXPECT_EQ(steps, (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsInlineToItsEnd) {
    // The name is taken by value, so the coroutine frame holds its own copy across the wait.
    auto child = [&](std::string name) -> Routine {
        log.push_back(name + " start");
        co_await NextFrame();
        log.push_back(name + " end");
    };
    auto routine6 = [&]() -> Routine {
        co_await child("a");
        co_await child("b");
        log.push_back("parent end");
    };
    host.StartRoutine(routine6());
    // Each child waits for one frame and the parent adds no wait of its own, so three frames are
    // enough for both children to finish.
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "b start", "b end", "parent end"}));
}

TEST_F(RoutineTest, StoppingOneRoutineInsideAnotherAndStaleHandles) {
    auto routine7 = [&]() -> Routine {
        co_await WaitSeconds(1);
        log.push_back("victim ran");
    };
    RoutineHandle victim = host.StartRoutine(routine7());
    auto routine8 = [&]() -> Routine {
        co_await NextFrame();
        host.StopRoutine(victim);
        log.push_back("stopped");
    };
    host.StartRoutine(routine8());
    // The victim would wake at 1 s; routine8 stops it on an early frame, so passing 1 s must log
    // nothing from it.
    Advance(1.5);
    EXPECT_EQ(log, (std::vector<std::string>{"stopped"}));
    // The victim's slot is reused; its old handle must not reach the newcomer.
    auto routine9 = [&]() -> Routine { co_await WaitSeconds(5); };
    RoutineHandle fresh1 = host.StartRoutine(routine9());
    RoutineHandle fresh2 = host.StartRoutine(routine9());
    // With the same index in an old and a new handle, the index alone cannot tell them apart;
    // stopping through the old one must leave both new routines running.
    EXPECT_TRUE(fresh1.index == victim.index || fresh2.index == victim.index);
    host.StopRoutine(victim);
    EXPECT_TRUE(host.IsRunning(fresh1));
    EXPECT_TRUE(host.IsRunning(fresh2));
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    auto routine10 = [&]() -> Routine {
        co_await NextFrame();
        // Deactivation does not cut off the body that is executing: it carries on to its next
        // co_await and ends there, which the running count of 0 confirms.
        host.gameObject().SetActive(false);
        log.push_back("after deactivate");
        co_await NextFrame();
        log.push_back("never");
    };
    host.StartRoutine(routine10());
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"after deactivate"}));
    EXPECT_EQ(runtime->routines().RunningCount(), 0);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    host.gameObject().SetActive(false);
    bool ran = false;
    auto routine11 = [&]() -> Routine {
        ran = true;
        co_return;
    };
    RoutineHandle h = host.StartRoutine(routine11());
    // A refused start gives a handle that tests false, and the body is not entered even as far as
    // its first wait.
    EXPECT_FALSE(h);
    EXPECT_FALSE(ran);
}

// Misuse of a routine is a programming error: it stops the process, saying what went wrong.
TEST_F(RoutineTest, AWaitOrAnAwaitedRoutineOutsideTheSchedulerAndAThrowStopTheProcess) {
    auto waits = []() -> Routine { co_await NextFrame(); };
    auto child = []() -> Routine { co_return; };
    auto awaitsChild = [&child]() -> Routine { co_await child(); };
    auto throws = []() -> Routine {
        throw std::runtime_error("oops");
        // Never reached, but a co_return in the body is what makes the lambda a coroutine; without
        // it this would be an ordinary function that throws when called, before StartRoutine gets
        // a Routine.
        co_return;
    };
    // Resumed by hand, not started through StartRoutine.
    EXPECT_DEATH(waits().release().resume(), "a routine waited outside the routine scheduler");
    EXPECT_DEATH(awaitsChild().release().resume(), "a routine was awaited outside the routine scheduler");
    EXPECT_DEATH(host.StartRoutine(throws()), "a routine threw an exception");
}

}  // namespace
}  // namespace velmora
