/*
 * Schedules callbacks by name on a Behaviour and moves the fixture's time forward to see when they
 * run. The callbacks count into locals captured by reference, so the counts are read after each
 * time step. Each test starts with its own host object, and a name serves both to query a pending
 * call and to cancel it.
 */
#include "platform/core/behaviour.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

class Host : public Behaviour {};

class NamedCallsTest : public RuntimeFixture {
  protected:
    Host& host = runtime->CreateObject("host")->AddComponent<Host>();
};

TEST_F(NamedCallsTest, DelayedCallFiresOnlyAfterItsDelay) {
    int calls = 0;
    host.Invoke("_PlayGame", 0.5f, [&] { ++calls; });
    EXPECT_TRUE(host.IsInvoking("_PlayGame"));
    // This stops 0.01 s short of the delay; the next 0.02 s brings the total to 0.51 s, just past
    // it.
    Advance(0.49);
    EXPECT_EQ(calls, 0);
    Advance(0.02);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("_PlayGame"));
    Advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(NamedCallsTest, CancelByNameLeavesOtherNames) {
    int a = 0, b = 0;
    host.Invoke("a", 0.1f, [&] { ++a; });
    host.Invoke("b", 0.1f, [&] { ++b; });
    host.CancelInvoke("a");
    EXPECT_FALSE(host.IsInvoking("a"));
    EXPECT_TRUE(host.IsInvoking("b"));
    Advance(0.2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(NamedCallsTest, RepeatingCallKeepsItsRateUntilCancelled) {
    int ticks = 0;
    host.InvokeRepeating("toggle", 0.5f, 1.0f, [&] { ++ticks; });
    // Ticks fall due at 0.5, 1.5 and 2.5 s, and the checks look 0.01 s after each.
    Advance(0.51);
    EXPECT_EQ(ticks, 1);
    Advance(1.0);
    EXPECT_EQ(ticks, 2);
    Advance(1.0);
    EXPECT_EQ(ticks, 3);
    host.CancelInvoke("toggle");
    Advance(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(NamedCallsTest, ACallMayCancelItselfOrScheduleAnother) {
    int ticks = 0;
    host.InvokeRepeating("poll", 0.1f, 0.1f, [&] {
        if (++ticks == 2) {
            // The second tick, near 0.2 s, ends the repetition from inside its own callback;
            // "after" falls due about 0.1 s later.
            host.CancelInvoke("poll");
            host.Invoke("after", 0.1f, [&] { ticks = 100; });
        }
    });
    Advance(0.25);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(host.IsInvoking("after"));
    Advance(0.2);
    EXPECT_EQ(ticks, 100);
}

TEST_F(NamedCallsTest, TimeScaleZeroHoldsNamedCalls) {
    int calls = 0;
    host.Invoke("x", 0.1f, [&] { ++calls; });
    runtime->time().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(calls, 0);
    runtime->time().SetTimeScale(1);
    Advance(0.11);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velmora
