// Touch input: the drag threshold, the gate, presses in the start and win
// stages, and taps on scenery at release.

#include <gtest/gtest.h>

#include "content/environment/environment_templates.h"
#include "game_fixture.h"
#include "level/environment_controller.h"
#include "level/environment_win_panel.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/level_objects_spawner.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "support/log_recorder.h"
#include "traffic/environment_prop.h"
#include "traffic/movable_controller.h"

namespace velmora {
namespace {

// Counts Tap() calls, so a test can tell whether a release reached the object that carries it.
class TapCounter : public EnvironmentProp {
  public:
    int taps = 0;
    void Tap() override { ++taps; }
};

class TouchInputTest : public testing::GameFixture {
  protected:
    // Starts play on a single given level. The 1.6 seconds take the game past its start stage to
    // the point where touch is switched on, which the assertion checks before a test sends any
    // event.
    void Play(const std::string& level) {
        Load(testing::LevelsJson({level}));
        StartGameScene();
        Advance(1.6);
        ASSERT_TRUE(UITouchHandler::Enabled);
        handler = runtime->FindObjectOfType<UITouchHandler>();
        ASSERT_NE(handler, nullptr);
    }
    // Projects a world point through the main camera and drops the depth, so presses land where an
    // object is drawn and tests need no pixel constants tied to a camera placement.
    static Vec2 OnScreen(const Vec3& world) {
        const Vec3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Sets the position alone; the other event fields keep their defaults.
    static PointerEventData At(Vec2 position) {
        PointerEventData data;
        data.position = position;
        return data;
    }
    UITouchHandler* handler = nullptr;
};

// The threshold is exclusive: the offset (30, 40) has a length of exactly 50 and must not count as
// a drag.
TEST_F(TouchInputTest, ADragOfFiftyPixelsSendsNothingAndOfFiftyPointOneSendsTheMove) {
    Play(testing::Level(4, 6, 1));
    MovableController& car = LevelObjectsSpawner::GetCar(0);
    const Vec2 press = OnScreen(car.Position());
    handler->OnPointerDown(At(press));
    ASSERT_TRUE(handler->isMouseDown);
    ASSERT_EQ(handler->dragData.Movable, &car);

    handler->OnDrag(At(press + Vec2(30, 40)));  // exactly 50 px
    EXPECT_FALSE(car.isMoving);
    EXPECT_TRUE(handler->isMouseDown);

    // From the last drag point, (30, 40), this is a step of only about 32 px. The move is sent
    // because the distance is taken from the press, where it is 50.1.
    handler->OnDrag(At(press + Vec2(0, 50.1f)));
    EXPECT_TRUE(car.isMoving);
    // The finger moved up the screen: the delta's y is negative, and the car goes +z.
    EXPECT_EQ(car.movementDirection, Vec3(0, 0, 1));
    EXPECT_FALSE(handler->isMouseDown);
    EXPECT_TRUE(UITouchHandler::CanReplay);

    // One press sends one move.
    car.isMoving = false;
    // 90 px is well past the threshold, and the flag was cleared by hand, so a second send would
    // show as true.
    handler->OnDrag(At(press + Vec2(0, 90)));
    EXPECT_FALSE(car.isMoving);
}

// The car drives out and is put away while the finger is still down.
TEST_F(TouchInputTest, ACarThatLeftTheBoardWhileTheFingerWasDownTakesNoMove) {
    Play(testing::Level(4, 6, 2));
    MovableController& car = LevelObjectsSpawner::GetCar(0);
    const Vec2 press = OnScreen(car.Position());
    handler->OnPointerDown(At(press));
    ASSERT_EQ(handler->dragData.Movable, &car);
    // Recording starts after the setup, so only lines logged by Disable and the drag can fail the
    // last check.
    testing::LogRecorder log;
    car.Disable();
    // 80 px is enough for a move, so nothing but the car's own state can hold it back.
    handler->OnDrag(At(press + Vec2(0, 80)));
    EXPECT_FALSE(car.isMoving);
    EXPECT_TRUE(UITouchHandler::Enabled) << "no touch lock for a move that did not happen";
    EXPECT_FALSE(handler->isMouseDown);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().second;
}

// Selection happens at the press. The second drag ends 80 px from the car's centre, yet no car was
// picked, so there is nothing to move.
TEST_F(TouchInputTest, APressThatMissesTheCarsSelectsNothingEvenIfTheFingerSlidesOverOne) {
    Play(testing::Level(4, 6, 1));
    MovableController& car = LevelObjectsSpawner::GetCar(0);
    const Vec2 onCar = OnScreen(car.Position());
    const Vec2 empty = OnScreen(Vec3(3.5f, 0, 0.5f));
    handler->OnPointerDown(At(empty));
    EXPECT_FALSE(handler->isMouseDown);
    handler->OnDrag(At(onCar));
    handler->OnDrag(At(onCar + Vec2(0, 80)));
    EXPECT_FALSE(car.isMoving);
}

// The gate covers presses but not releases: with Enabled false the press picks no car, while a
// release over the prop still taps it.
TEST_F(TouchInputTest, WithTouchOffAPressDoesNothingButAReleaseStillTapsScenery) {
    Play(testing::Level(4, 6, 1));
    GameObject& light = *runtime->CreateObject("Light");
    light.SetLayer(UITouchHandler::kTappableLayer);
    light.transform().SetPosition(Vec3(3.5f, 0.5f, 0.5f));
    light.AddComponent<BoxCollider>();
    auto& counter = light.AddComponent<TapCounter>();
    MovableController& car = LevelObjectsSpawner::GetCar(0);

    UITouchHandler::Enabled = false;
    handler->OnPointerDown(At(OnScreen(car.Position())));
    EXPECT_FALSE(handler->isMouseDown);
    handler->OnPointerUp(At(OnScreen(light.transform().position())));
    EXPECT_EQ(counter.taps, 1);
    // A release over a car must leave the prop's count at 1, which shows that the tap depends on
    // where the finger lifts.
    handler->OnPointerUp(At(OnScreen(car.Position())));
    EXPECT_EQ(counter.taps, 1);
}

// Play() is not used here because it would run past the start stage; the gate is opened by hand
// instead.
TEST_F(TouchInputTest, APressInTheStartStageStartsTheGame) {
    Load(testing::LevelsJson({testing::Level(4, 6, 2)}));
    StartGameScene();
    handler = runtime->FindObjectOfType<UITouchHandler>();
    ASSERT_TRUE(GameController::StartStage);
    UITouchHandler::Enabled = true;
    handler->OnPointerDown(At(Vec2(540, 960)));
    EXPECT_FALSE(GameController::StartStage);
    ASSERT_EQ(LevelObjectsSpawner::MovablesCount(), 2);
    // The delayed start of play finds it begun and spawns nothing more.
    Advance(0.6);
    EXPECT_EQ(LevelObjectsSpawner::MovablesCount(), 2);
    // Counts the cars in the scene as well as in the spawner's list, so a second batch would be
    // noticed even if the list had been replaced.
    EXPECT_EQ(runtime->FindObjectsOfType<MovableController>().size(), 2u);
}

TEST_F(TouchInputTest, InTheWinStageAPressHitsAWorldSpaceButtonOrElsePaysTheWinAmount) {
    Play(testing::Level(4, 6, 1));
    // The level has one car, so finishing it wins the level.
    LevelController::MovableFinished(LevelObjectsSpawner::GetCar(0));
    ASSERT_TRUE(GameController::WinStage);
    EnvironmentController& environment = *LevelController::Environment;
    GameObject* x3 = nullptr;
    for (Transform* t : environment.EnvironmentWinPanel().winCanvas->transform().children())
        if (t->gameObject().name() == content::kWinX3Button)
            x3 = &t->gameObject();
    ASSERT_NE(x3, nullptr);
    int clicks = 0;
    x3->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Frames(1);

    // Presses are normally shut off in the win stage; opened here to see what they do.
    UITouchHandler::Enabled = true;
    handler->OnPointerDown(At(OnScreen(x3->transform().position())));
    EXPECT_EQ(clicks, 1);
    // The button takes the press for itself: its listener runs and no win amount is paid.
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), 0);

    const Vec2 ground = OnScreen(Vec3(-20, 0, -20));
    handler->OnPointerDown(At(ground));
    // Each press that misses the button pays, so two presses give twice winAmountOfCoins and the
    // click count stays at 1.
    handler->OnPointerDown(At(ground));
    EXPECT_EQ(prefs().GetInt(StoredKeys::kTotalCash), 2 * environment.winAmountOfCoins);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace velmora
