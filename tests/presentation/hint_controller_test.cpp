// The hint button in the real Game scene, with a search of the test's own: the
// search runs beside the frames, the pointer shows its swipe, three hints a
// level are free and the next ones cost coins, once each, or are refused.

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "level/stored_keys.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "presentation/ad_requests.h"
#include "presentation/hint_controller.h"
#include "presentation/tutorial_controller.h"
#include "scene_fixture.h"
#include "support/log_recorder.h"

namespace velmora {
namespace {

class HintSceneTest : public testing::SceneFixture {
  protected:
    void PlayWith(HintSearch search) {
        HintController::InstallSearch(std::move(search));
        Play(testing::LevelsJson({testing::Level(4, 6, 3)}));
        ASSERT_NE(HintController::instance, nullptr);
    }
    void TearDown() override { HintController::InstallSearch({}); }

    HintController& Hint() { return *HintController::instance; }
    void Press() {
        Button* button = FindButtonByName("HintButton");
        ASSERT_NE(button, nullptr);
        button->Click();
    }
    // Frames until the search has answered, at most two seconds.
    void Settle() {
        for (int i = 0; i < 120 && Hint().Searching(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        ASSERT_FALSE(Hint().Searching());
    }
    int Coins() { return prefs().GetInt(StoredKeys::kTotalCash); }
};

HintSearch Always(int car, SwipeDirection direction) {
    return [car, direction](const HintBoard&) { return std::optional<HintMove>(HintMove{car, direction}); };
}

TEST_F(HintSceneTest, TheSearchRunsBesideTheFramesAndThePointerShowsItsSwipe) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    HintBoard seen;
    PlayWith([released, &seen](const HintBoard& board) {
        released.wait();
        seen = board;
        return std::optional<HintMove>(HintMove{1, SwipeDirection::Down});
    });
    Press();
    // The search is held: frames go on all the same, and no pointer shows yet.
    Frames(30);
    EXPECT_TRUE(Hint().Searching());
    EXPECT_FALSE(TutorialController::HintShown());
    release.set_value();
    Settle();
    EXPECT_EQ(seen.columns, 4);
    EXPECT_EQ(seen.rows, 6);
    EXPECT_EQ(seen.cars.size(), 3u);
    ASSERT_TRUE(TutorialController::HintShown());
    EXPECT_EQ(Hint().ShownCar(), 1);
    EXPECT_EQ(TutorialController::ShownStep()->movable, &LevelObjectsSpawner::GetCar(1));
    EXPECT_EQ(TutorialController::ShownStep()->direction, SwipeDirection::Down);
    EXPECT_TRUE(TutorialController::instance->tutorialCanvas->enabled());
    // Every car stays touchable: a hint is no tutorial.
    EXPECT_FALSE(TutorialController::Active);
    EXPECT_TRUE(LevelObjectsSpawner::GetCar(0).IsInteractable());
}

TEST_F(HintSceneTest, ThreeHintsALevelAreFreeThenEachCostsItsPriceOnceOrIsRefused) {
    PlayWith(Always(0, SwipeDirection::Top));
    prefs().SetInt(StoredKeys::kTotalCash, 2 * HintController::kHintPrice + 20);
    const int start = Coins();
    Text* price = Hint().priceText;
    ASSERT_NE(price, nullptr);
    for (int i = 0; i < HintController::kFreeHints; ++i) {
        EXPECT_EQ(price->text, "FREE");
        Press();
        Settle();
        ASSERT_TRUE(TutorialController::HintShown());
        // Pressing again while it shows costs nothing and asks nothing.
        Press();
        EXPECT_FALSE(Hint().Searching());
        TutorialController::HideHint();
        Frames(1);
    }
    EXPECT_EQ(Coins(), start);
    EXPECT_EQ(price->text, std::to_string(HintController::kHintPrice));
    for (int paid = 1; paid <= 2; ++paid) {
        Press();
        Settle();
        EXPECT_EQ(Coins(), start - paid * HintController::kHintPrice);
        TutorialController::HideHint();
        Frames(1);
    }
    // 20 coins left: no search, no charge, a rewarded video is offered instead.
    AdRequests::Clear();
    Press();
    EXPECT_FALSE(Hint().Searching());
    EXPECT_EQ(Coins(), 20);
    EXPECT_FALSE(Hint().Message().empty());
    ASSERT_FALSE(AdRequests::Recorded().empty());
    EXPECT_EQ(AdRequests::Recorded().back(), "Show_RewardedAds");
    EXPECT_EQ(Hint().HintsUsed(), HintController::kFreeHints + 2);
}

TEST_F(HintSceneTest, ABoardThatCannotBeClearedSaysSoLogsItAndCostsNothing) {
    testing::LogRecorder log;
    PlayWith([](const HintBoard&) { return std::optional<HintMove>(); });
    Log::SetEnabled(true);  // the ads manager turns the log off outside development builds
    Press();
    Settle();
    EXPECT_FALSE(TutorialController::HintShown());
    EXPECT_EQ(Hint().HintsUsed(), 0);
    EXPECT_NE(Hint().Message().find("replay"), std::string::npos);
    EXPECT_TRUE(log.Logged("Hint: no sequence of swipes clears the board of this level any more"));
}

}  // namespace
}  // namespace velmora
