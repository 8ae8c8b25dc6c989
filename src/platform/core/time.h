#pragma once
// The clocks of the runtime: scaled game time, which the time scale slows or
// stops, and unscaled real time; the frame count and the fixed physics step.

#include <cstdint>

namespace velmora {

class Time {
  public:
    static constexpr float kFixedStep = 0.02f;
    // The longest frame the simulation accepts; a longer one (a stall, a
    // debugger) is clamped so that physics does not run a burst of steps.
    static constexpr float kMaxFrame = 1.0f / 3.0f;

    // Seconds of the current frame or, inside a physics step, of the step.
    float deltaTime() const { return inStep_ ? kFixedStep * (timeScale_ > 0 ? 1.0f : 0.0f) : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    // Scaled seconds since start; inside a physics step, the step's time.
    double time() const { return inStep_ ? fixedTime_ : time_; }
    double frameTime() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t stepCount() const { return stepCount_; }
    bool inFixedStep() const { return inStep_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Driven by the frame loop.
    void BeginFrame(float unscaledSeconds);
    void BeginStep();
    void EndStep() { inStep_ = false; }
    double& accumulator() { return accumulator_; }

  private:
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    uint64_t frameCount_ = 0;
    uint64_t stepCount_ = 0;
    bool inStep_ = false;
};

}  // namespace velmora
