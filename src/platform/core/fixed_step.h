#pragma once
// How many physics steps a frame runs: a pure function of the time already
// accumulated and the frame's scaled time, so that it can be tested alone.

namespace velmora {

struct FixedStepPlan {
    int steps = 0;
    double remaining = 0;  // accumulated time carried to the next frame
};

// Adds `frameSeconds` to `accumulated` and takes as many whole steps as fit,
// at most `maxSteps`; time beyond the cap is dropped rather than carried, so a
// stall never turns into a burst of catch-up steps.
FixedStepPlan PlanFixedSteps(double accumulated, double frameSeconds, double step, int maxSteps);

}  // namespace velmora
