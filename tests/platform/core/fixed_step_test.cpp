/*
 * Feeds rows of frame times to PlanFixedSteps with a 0.02 second step and a cap of 17, carrying
 * each remainder into the next frame, and compares the steps planned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/fixed_step.h"

namespace velmora {
namespace {

struct StepCase {
    const char* name;
    std::vector<double> frames;
    std::vector<int> expectedSteps;
};

class FixedStepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTable, StepsPerFrame) {
    const StepCase& c = GetParam();
    double acc = 0;
    std::vector<int> steps;
    for (double f : c.frames) {
        FixedStepPlan plan = PlanFixedSteps(acc, f, 0.02, 17);
        acc = plan.remaining;
        steps.push_back(plan.steps);
        EXPECT_GE(acc, 0.0);
        EXPECT_LT(acc, 0.02 + 1e-9);
    }
    EXPECT_EQ(steps, c.expectedSteps);
}

// In "stall", 2.0 seconds would need 100 steps; 17 are planned and the excess is dropped, so the
// next frame has one. A negative frame counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepTable,
    ::testing::Values(
        StepCase{"sixty", {1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0}, {0, 1, 1, 1, 1, 1}},
        StepCase{"exact", {0.02, 0.02, 0.04}, {1, 1, 2}}, StepCase{"zero", {0, 0, 0}, {0, 0, 0}},
        StepCase{"stall", {2.0, 0.02}, {17, 1}}, StepCase{"negative", {-1, 0.02}, {0, 1}}),
    [](const ::testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora
