// The tutorial hint in the real Game scene: the hand stays off the car it
// teaches, a refused swipe flashes the arrow of the step's way, and a dialog
// hides the hint.

#include <gtest/gtest.h>

#include "content/ui/icons.h"
#include "content/ui/tutorial_hint.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/scene_fixture.h"
#include "presentation/tutorial_controller.h"

namespace velmora::content::ui {
namespace {

using velmora::testing::LevelsJson;
using velmora::testing::WithTutorials;

// A test calls PlayStep first: it starts the level and fills `hint`, which the other helpers and
// the checks read.
class TutorialHintTest : public velmora::testing::SceneFixture {
  protected:
    // The lot holds two cars, one at angle 0 and one at angle 90, and the first letter of the
    // direction picks which is taught. "Top" gives carId 0, any other word carId 1, so "Right"
    // teaches the car turned by 90.
    void PlayStep(const char* direction) {
        const std::string car = R"({"size": [4, 6], "movableObjects": [
            {"element": "car", "position": [1, 2], "angle": 0}, {"element": "car", "position": [3, 2], "angle": 90}],
            "obstacles": []})";
        Play(WithTutorials(LevelsJson({car}), {std::string(R"({"level": 0, "steps": [{"carId": )") +
                                               (direction[0] == 'T' ? "0" : "1") + R"(, "direction": ")" +
                                               direction + R"("}]})"}));
        hint = TutorialController::instance->gameObject().runtime().FindObjectOfType<TutorialHint>();
        ASSERT_NE(hint, nullptr);
    }
    // Looked up anew on each call, so it follows the tutorial's current step; the tutorial must be
    // running.
    MovableController& StepCar() {
        return *TutorialController::steps[static_cast<size_t>(TutorialController::CurrentStepId)].movable;
    }
    // Through a whole stroke, the car's middle is never under the hand.
    void ExpectHandBesideTheCar() {
        // Counted over the loop and checked once at the end, so a failure gives one line with the
        // number of bad frames, not up to 150 lines.
        int covered = 0;
        for (int frame = 0; frame < 150; ++frame) {
            Frames(1);
            const Rect hand = hint->pointer->rectTransform().ScreenRect();
            covered += hand.Contains(OnScreen(StepCar().Position())) ? 1 : 0;
        }
        EXPECT_EQ(covered, 0) << "frames of 150 with the hand over the car";
    }

    TutorialHint* hint = nullptr;
};

TEST_F(TutorialHintTest, TheHandStaysBesideACarSwipedUp) {
    PlayStep("Top");
    ExpectHandBesideTheCar();
}

TEST_F(TutorialHintTest, TheHandStaysBesideACarSwipedRight) {
    PlayStep("Right");
    ExpectHandBesideTheCar();
}

TEST_F(TutorialHintTest, ARefusedSwipeShowsTheArrowOfTheStepsWay) {
    PlayStep("Top");
    EXPECT_EQ(hint->arrow->color.a, 0.0f);
    // Sideways, while the step asks for "Top": the tutorial must stay on its step and point up.
    Swipe(StepCar(), {120, 0});
    EXPECT_TRUE(TutorialController::Active) << "the wrong way is refused";
    EXPECT_EQ(hint->arrow->glyph, icon::kArrowUp);
    EXPECT_GT(hint->arrow->color.a, 0.9f);
    // The extra half second leaves time for the fade and the shake to finish before both are
    // checked.
    Advance(TutorialHint::kArrowShown + 0.5);
    EXPECT_EQ(hint->arrow->color.a, 0.0f) << "the arrow fades again";
    EXPECT_NEAR(hint->pointer->transform().localEulerAngles().z, 0.0f, 1e-3f) << "the shake ends at rest";
}

TEST_F(TutorialHintTest, AnOpenDialogHidesTheHint) {
    PlayStep("Top");
    // The hint must be fully shown first, or the zero after the pause would prove nothing.
    Advance(0.5);
    EXPECT_EQ(hint->group->alpha, 1.0f);
    ui->PauseGame();
    Advance(TutorialHint::kFade + 0.1);
    EXPECT_EQ(hint->group->alpha, 0.0f);
    ui->ResumeGame();
    Advance(TutorialHint::kFade + 0.1);
    EXPECT_EQ(hint->group->alpha, 1.0f);
}

}  // namespace
}  // namespace velmora::content::ui
