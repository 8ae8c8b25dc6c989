// The countdown texts of the reward panels, and the miss-out timer that the
// frame and its routines count down together.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/text.h"
#include "rewards/pannel_timmer.h"
#include "rewards/reward_countdown.h"
#include "rewards_fixture.h"
#include "support/log_recorder.h"

namespace velmora {
namespace {

struct SecondsCase {
    float left;
    const char* shown;
};

class WholeSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(WholeSecondsTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RewardCountdown::WholeSeconds(GetParam().left), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, WholeSecondsTest,
                         ::testing::Values(SecondsCase{3.5f, "4"}, SecondsCase{2.5f, "2"},
                                           SecondsCase{2.51f, "3"}, SecondsCase{1.5f, "2"},
                                           SecondsCase{0.5f, "0"}, SecondsCase{0.4f, "0"},
                                           SecondsCase{-0.3f, "0"}));

class PannelTimmerTest : public testing::RewardsFixture {
  protected:
    void SetUp() override {
        panel = &Make("rewarded_levelFail_PANNEL");
        panel->SetActive(false);
        GameObject& row = Make("MissOut", panel);
        timer = &row.AddComponent<Pannel_Timmer>();
        timer->rewarded_levelFail_PANNEL = panel;
        timer->timmer_Change_txt = &Make("timmer_Change_txt", &row).AddComponent<Text>();
        timer->missout_btn = &Make("missout_btn", &row);
        panel->SetActive(true);
    }
    // Frames until the miss-out shows; the texts shown on the way, each once.
    double SecondsToButton(std::vector<std::string>* texts = nullptr) {
        const double start = runtime->time().time();
        for (int frame = 0; frame < 600 && !timer->missout_btn->activeSelf(); ++frame) {
            Frames(1);
            const std::string& shown = timer->timmer_Change_txt->text;
            if (texts && (texts->empty() || texts->back() != shown))
                texts->push_back(shown);
        }
        EXPECT_TRUE(timer->missout_btn->activeSelf());
        return runtime->time().time() - start;
    }

    GameObject* panel = nullptr;
    Pannel_Timmer* timer = nullptr;
};

TEST_F(PannelTimmerTest, TheFirstShowingRunsTwoRoutinesAndALaterOneRunsOne) {
    // The frame and two routines each take their time off one timer: 4 s go in a third of that.
    std::vector<std::string> texts;
    EXPECT_NEAR(SecondsToButton(&texts), 4.0 / 3.0, 0.05);
    EXPECT_EQ(texts, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_TRUE(panel->activeSelf());

    panel->SetActive(false);
    EXPECT_FALSE(timer->isPanelActive);
    panel->SetActive(true);
    EXPECT_FALSE(timer->missout_btn->activeSelf());
    EXPECT_NEAR(SecondsToButton(), 2.0, 0.05);
}

TEST_F(PannelTimmerTest, ARestartAddsARoutineToTheSameTimer) {
    Frames(1);
    panel->SetActive(false);
    panel->SetActive(true);
    timer->RestartCountdown();
    // Frame, the enabling's routine and the restart's: a third again.
    EXPECT_NEAR(SecondsToButton(), 4.0 / 3.0, 0.05);
}

TEST_F(PannelTimmerTest, ACountdownEndingExactlyOnZeroHidesThePanelInstead) {
    testing::LogRecorder log;
    Frames(1);
    panel->SetActive(false);
    // One physics step of a second routine is all it has.
    timer->countdownDuration = 0.02f;
    timer->timer = 0;
    panel->SetActive(true);
    Frames(2);
    EXPECT_TRUE(log.Logged("Task is complete!"));
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace velmora
