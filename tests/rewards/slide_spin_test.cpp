// The slide spin over a real snapping list: the highlighted button pays, a
// prize that is not a number pays nothing and still ends the spin.

#include <gtest/gtest.h>

#include "platform/kit/random.h"
#include "platform/kit/snap_list_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/slide_spin_manager.h"
#include "rewards_fixture.h"
#include "support/log_recorder.h"

namespace velmora {
namespace {

// Builds a slide spin by hand over a real snapping list, presses start and checks what the
// highlighted button pays. Build gives the list and the manager the same buttons, and SpinToDialog
// waits out the steps held in tempNo plus the pauses. The tests then read the dialog, the stored
// coins and the start button, which is off during the spin and on again once the dialog's time is
// over.
class SlideSpinTest : public testing::RewardsFixture {
  protected:
    void Build(const std::vector<std::string>& prizes, SnapListSettings settings = {}) {
        GameObject& root = Make("SlideSpin");
        spin = &root.AddComponent<SlideSpinManager>();
        GameObject& row = Make("Row", &root);
        auto& list = row.AddComponent<SnapListView>();
        list.settings = settings;
        for (const std::string& prize : prizes) {
            GameObject& button = Make("Prize" + prize, &row);
            list.panels.push_back(&button.AddComponent<Image>());
            Make("Face", &button);
            Make("Amount", &button).AddComponent<Text>().text = prize;
            // Filled in the same pass as panels, so that an index means the same button in the
            // list and in the manager.
            spin->scrollbuttons.push_back(&button);
        }
        spin->reward_dialog = &Make("reward_dialog", &root);
        spin->reward_dialog->SetActive(false);
        spin->coinstext = &Make("coinstext", &root).AddComponent<Text>();
        spin->start = &Make("start", &root).AddComponent<Button>();
        Frames(1);
    }
    // From the press to the dialog: the steps, then two half-second pauses.
    void SpinToDialog() {
        spin->startSpin();
        EXPECT_FALSE(spin->start->interactable);
        // tempNo is read after the press, when it holds this spin's step count; the 0.05 s is
        // slack for whole frames.
        Advance(spin->tempNo * SlideSpinManager::kStepSeconds + 2 * SlideSpinManager::kSettleSeconds + 0.05);
        ASSERT_TRUE(spin->reward_dialog->activeSelf());
    }

    SlideSpinManager* spin = nullptr;
};

TEST_F(SlideSpinTest, TheHighlightedButtonPaysAndTheDialogGoesAfterThreeSeconds) {
    Build({"10", "20", "30", "40", "50", "60", "70"});
    store.SetInt(StoredKeys::kTotalCash, 5);
    // The seed makes the run repeatable; the expected prize is still worked out from tempNo and
    // not tied to one outcome.
    Random::Seed(7);
    SpinToDialog();
    EXPECT_GE(spin->tempNo, SlideSpinManager::kFewestSteps);
    EXPECT_LT(spin->tempNo, SlideSpinManager::kMostStepsExclusive);
    // The list starts on the first button and loops.
    const int won = 10 * (spin->tempNo % 7 + 1);
    // A remainder of 2 means the third button and 30 coins; a remainder of 0 is the first button
    // again, 10 coins.
    EXPECT_EQ(spin->SlideSpincoins, won);
    EXPECT_EQ(spin->coinstext->text, std::to_string(won));
    EXPECT_EQ(Cash(), 5 + won);
    Advance(SlideSpinManager::kDialogSeconds);
    EXPECT_FALSE(spin->reward_dialog->activeSelf());
    EXPECT_TRUE(spin->start->interactable);
    EXPECT_EQ(Cash(), 5 + won);
}

TEST_F(SlideSpinTest, APrizeThatIsNoNumberPaysNothingAndTheSpinStillEnds) {
    // Every button reads "lots", so whichever is lit cannot be paid.
    Build({"lots", "lots", "lots"});
    testing::LogRecorder log;
    SpinToDialog();
    EXPECT_EQ(spin->SlideSpincoins, 0);
    EXPECT_EQ(Cash(), 0);
    EXPECT_NE(log.Find(LogLevel::Error, {"lots", "not a whole number"}), "");
    Advance(SlideSpinManager::kDialogSeconds);
    EXPECT_TRUE(spin->start->interactable);
}

TEST_F(SlideSpinTest, NoHighlightedButtonPaysNothingAndStillShowsTheDialog) {
    SnapListSettings unlit;
    // With black as the selected tint no button counts as highlighted, so the spin ends without a
    // prize to read.
    unlit.selectedTint = Color{0, 0, 0, 1};
    Build({"100", "200"}, unlit);
    SpinToDialog();
    EXPECT_EQ(spin->SlideSpincoins, 0);
    EXPECT_EQ(spin->coinstext->text, "0");
}

TEST(SlideSpinPrizes, OnlyWholeNumbersAreCoins) {
    // Blanks around the number and a leading sign are accepted, and a negative number parses too.
    // Text with anything left over, such as "12.5" or "20 coins", gives no value, and neither does
    // 99999999999, which does not fit a 32-bit int.
    EXPECT_EQ(SlideSpinManager::ParseCoins("250"), 250);
    EXPECT_EQ(SlideSpinManager::ParseCoins(" 40 "), 40);
    EXPECT_EQ(SlideSpinManager::ParseCoins("+5"), 5);
    EXPECT_EQ(SlideSpinManager::ParseCoins("-5"), -5);
    for (const char* bad : {"", " ", "x2", "12.5", "1e3", "99999999999", "20 coins"})
        EXPECT_EQ(SlideSpinManager::ParseCoins(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace velmora
