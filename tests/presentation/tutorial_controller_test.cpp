// The tutorial: how a drag is judged, the orientation of the pointer's stroke,
// a level without a tutorial, and a one-step tutorial played by swipes in the
// real Game scene.

#include <gtest/gtest.h>

#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/tutorial_controller.h"
#include "scene_fixture.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using D = SwipeDirection;

// Needs no scene, as it uses only the controller's static members. The longer axis decides: {51,
// -50.9} is Left because 51 exceeds 50.9. On a tie the vertical axis wins, where a positive y is
// Down and a negative or zero y is Top, so {0, 0} gives Top.
TEST(TutorialApproveTest, ADragIsJudgedByItsLongerAxisAndTiesVertically) {
    // The delta is press minus current position: a finger moving left gives a positive x.
    struct Case {
        Vec2 delta;
        D direction;
    } cases[] = {
        {{80, 10}, D::Left}, {{-80, 10}, D::Right},   {{10, -80}, D::Top},      {{10, 80}, D::Down},
        {{60, 60}, D::Down}, {{60, -60}, D::Top},     {{-60, 60}, D::Down},     {{-60, -60}, D::Top},
        {{0, 0}, D::Top},    {{51, -50.9f}, D::Left}, {{-51, 50.9f}, D::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TutorialController::DirectionOf(c.delta), c.direction) << c.delta.x << "," << c.delta.y;
        // Tries the delta against a step of each direction; only the matching one may be approved.
        // The step carries no car, since the judgement rests on the direction alone.
        for (D step : {D::Left, D::Top, D::Right, D::Down}) {
            TutorialController::steps = {{nullptr, step}};
            TutorialController::CurrentStepId = 0;
            EXPECT_EQ(TutorialController::Approve(c.delta), step == c.direction);
        }
    }
    // The steps and the step id are static and would outlive this test, so they go back to the
    // idle state: no steps and id -1.
    TutorialController::steps.clear();
    TutorialController::CurrentStepId = -1;
}

// OrientStroke swaps its two points in place when they run against the step. Left wants the end at
// the smaller x, so 100 to 300 is swapped, while 300 to 100 stays; Top wants the end at the larger
// y. Only the step's own axis counts: the Right row from y 500 to 520 is left alone, and so is the
// last row, whose x is 200 at both ends.
TEST(TutorialStrokeTest, TheStrokeRunsTheStepsWayAndIsSwappedOnlyWhenStrictlyWrong) {
    struct Case {
        D direction;
        Vec2 start, end;
        bool swapped;
    } cases[] = {
        {D::Left, {300, 500}, {100, 500}, false},  {D::Left, {100, 500}, {300, 500}, true},
        {D::Right, {100, 500}, {300, 520}, false}, {D::Right, {300, 500}, {100, 500}, true},
        {D::Top, {200, 100}, {200, 400}, false},   {D::Top, {200, 400}, {200, 100}, true},
        {D::Down, {200, 400}, {200, 100}, false},  {D::Down, {200, 100}, {200, 400}, true},
        {D::Left, {200, 100}, {200, 400}, false},  // level ends: kept as they are
    };
    for (const Case& c : cases) {
        // Copies, because the call changes its arguments and the checks still need the points as
        // they were.
        Vec2 start = c.start, end = c.end;
        TutorialController::OrientStroke(c.direction, start, end);
        EXPECT_EQ(start, c.swapped ? c.end : c.start) << SwipeDirectionName(c.direction);
        EXPECT_EQ(end, c.swapped ? c.start : c.end) << SwipeDirectionName(c.direction);
    }
}

// Plays levels in the Game scene with and without a tutorial. Interactable counts the cars that
// take touches at this moment, which tells a tutorial still holding cars back from one that has
// freed them.
class TutorialSceneTest : public testing::SceneFixture {
  protected:
    Canvas& TutorialCanvas() { return *TutorialController::instance->tutorialCanvas; }
    static int Interactable() {
        int n = 0;
        for (MovableController* car : LevelObjectsSpawner::movables)
            n += car->IsInteractable() ? 1 : 0;
        return n;
    }
};

TEST_F(TutorialSceneTest, ALevelWithoutATutorialLeavesEveryCarTouchableAndTheHudAsItWas) {
    Play(testing::LevelsJson({testing::Level(4, 6, 3)}));
    EXPECT_FALSE(TutorialController::Active);
    EXPECT_EQ(TutorialController::CurrentStepId, -1);
    EXPECT_FALSE(TutorialCanvas().enabled());
    EXPECT_EQ(Interactable(), 3);
    EXPECT_NE(FindButtonByName("skipButton"), nullptr);
}

TEST_F(TutorialSceneTest, AOneStepTutorialTakesOnlyItsSwipeThenFadesAndFreesEveryCar) {
    Play(testing::WithTutorials(testing::LevelsJson({testing::Level(4, 6, 2)}),
                                {R"({"level": 0, "steps": [{"carId": 0, "direction": "Top"}]})"}));
    ASSERT_TRUE(TutorialController::Active);
    EXPECT_EQ(TutorialController::CurrentStepId, 0);
    EXPECT_TRUE(TutorialCanvas().enabled());
    EXPECT_TRUE(LevelObjectsSpawner::GetCar(0).IsInteractable());
    EXPECT_FALSE(LevelObjectsSpawner::GetCar(1).IsInteractable());
    EXPECT_EQ(FindButtonByName("skipButton"), nullptr);  // the HUD group is hidden

    // A swipe the wrong way moves nothing and the tutorial stays where it is.
    MovableController& car = LevelObjectsSpawner::GetCar(0);
    // Swipe takes the finger's movement, the reverse of the delta that DirectionOf judges. So {0,
    // 120} becomes a delta of {0, -120}, which is Top, and the {0, -120} here counts as Down.
    Swipe(car, {0, -120});
    EXPECT_FALSE(car.isMoving);
    EXPECT_TRUE(TutorialController::Active);

    Swipe(car, {0, 120});
    // The car may already be on its way out when this is checked, so either state proves that the
    // swipe was taken.
    EXPECT_TRUE(car.isMoving || car.IsFinishing());
    EXPECT_FALSE(TutorialController::Active);
    EXPECT_EQ(TutorialController::CurrentStepId, -1);
    // The replay button does not slide in for a tutorial swipe.
    EXPECT_EQ(ui->replayButton->rectTransform().anchoredPosition(), GameUIController::kReplayHidden);

    // The tutorial is inactive at once, but its canvas stays up and the second car stays locked
    // until the fade is done, which falls between 0.4 and 0.55 s after the swipe.
    Advance(0.4);
    EXPECT_TRUE(TutorialCanvas().enabled());
    EXPECT_FALSE(LevelObjectsSpawner::GetCar(1).IsInteractable());
    Advance(0.15);
    EXPECT_FALSE(TutorialCanvas().enabled());
    EXPECT_EQ(Interactable(), LevelObjectsSpawner::MovablesCount());
    EXPECT_EQ(TutorialController::pointerCase.IsActive(), false);
}

// At angle 90 the car faces right, so its front has the larger screen x. A stroke to the left
// therefore has to begin at the front and end at the back.
TEST_F(TutorialSceneTest, ALeftStepOnACarFacingRightStrokesFromItsFrontToItsBack) {
    const std::string level =
        R"({"size": [6, 8], "movableObjects": [{"element": "car", "position": [2, 3], "angle": 90}], "obstacles": []})";
    Play(testing::WithTutorials(testing::LevelsJson({level}),
                                {R"({"level": 0, "steps": [{"carId": 0, "direction": "Left"}]})"}));
    ASSERT_TRUE(TutorialController::Active);
    MovableController& car = LevelObjectsSpawner::GetCar(0);
    const Vec2 front = OnScreen(car.ForwardPosition() + Vec3(0, 1, 0));
    const Vec2 back = OnScreen(car.BackPosition() + Vec3(0, 1, 0));
    ASSERT_GT(front.x, back.x);

    RectTransform& pointer = TutorialController::instance->pointerImage->rectTransform();
    const Vec2 start = TutorialController::ScreenToCanvasPosition(front);
    const Vec2 end = TutorialController::ScreenToCanvasPosition(back);
    EXPECT_NEAR(pointer.anchoredPosition().x, start.x, 1e-2f);
    EXPECT_NEAR(pointer.anchoredPosition().y, start.y, 1e-2f);
    // Faded in, then stroked leftwards to the back end in 1.5 s.
    Advance(0.5 + 1.55);
    EXPECT_NEAR(pointer.anchoredPosition().x, end.x, 1e-2f);
    EXPECT_NEAR(pointer.anchoredPosition().y, end.y, 1e-2f);
    // Faded out and rested: four seconds a round, the next stroke begins at the start again.
    Advance(0.5 + 1.7);
    EXPECT_NEAR(pointer.anchoredPosition().x, start.x, 1e-2f);
}

TEST_F(TutorialSceneTest, ANewLevelCancelsARunningTutorialAndItsPointer) {
    Play(testing::WithTutorials(
        testing::LevelsJson({testing::Level(4, 6, 2), testing::Level(4, 6, 2)}),
        {R"({"level": 0, "steps": [{"carId": 0, "direction": "Top"}, {"carId": 1, "direction": "Top"}]})"}));
    ASSERT_TRUE(TutorialController::Active);
    // Calls the skip's callback directly, so no video is needed. The tutorial has two steps and
    // neither has been swiped, so it is cut off while running.
    ui->skipcallback();
    // Shorter than the fade after a finished tutorial, which keeps the canvas up for at least 0.4
    // s: a cancelled one has to be gone sooner.
    Advance(0.3);
    EXPECT_FALSE(TutorialController::Active);
    EXPECT_FALSE(TutorialCanvas().enabled());
    EXPECT_FALSE(TutorialController::pointerCase.IsActive());
    EXPECT_EQ(Interactable(), LevelObjectsSpawner::MovablesCount());
}

}  // namespace
}  // namespace velmora
