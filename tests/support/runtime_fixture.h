#pragma once
// A coroutine lambda must outlive its routine (its captures live in the lambda
// object): name it before starting it, never start `[&]() -> Routine {...}()`.
//
// A fresh runtime per test, stepped frame by frame at 1/60 s. Statics are reset
// when the runtime ends, so nothing leaks from one test into the next.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace velmora::testing {

class RuntimeFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    RuntimeFixture() {
        Log::SetConsole(false);
        runtime = std::make_unique<Runtime>();
    }
    ~RuntimeFixture() override { runtime.reset(); }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            runtime->Frame(dt);
    }
    // Advances whole frames for as long as they do not pass `seconds` of game
    // time from now (at time scale 1), so 0.49 s at 60 frames a second is 29 frames.
    void Advance(double seconds, float dt = kFrame) {
        double end = runtime->time().unscaledTime() + seconds + 1e-5;
        while (runtime->time().unscaledTime() + dt <= end)
            runtime->Frame(dt);
    }

    std::unique_ptr<Runtime> runtime;
};

}  // namespace velmora::testing
