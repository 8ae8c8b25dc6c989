#include "platform/core/fixed_step.h"

#include <cmath>

namespace velmora {

FixedStepPlan PlanFixedSteps(double accumulated, double frameSeconds, double step, int maxSteps) {
    FixedStepPlan plan;
    double total = accumulated + (frameSeconds > 0 ? frameSeconds : 0);
    // A tiny tolerance keeps 0.02 + 0.02 + ... from falling just short of a step.
    const double eps = 1e-9;
    int steps = static_cast<int>(std::floor((total + eps) / step));
    if (steps > maxSteps) {
        plan.steps = maxSteps;
        plan.remaining = 0;
        return plan;
    }
    plan.steps = steps;
    plan.remaining = total - steps * step;
    if (plan.remaining < 0)
        plan.remaining = 0;
    return plan;
}

}  // namespace velmora
