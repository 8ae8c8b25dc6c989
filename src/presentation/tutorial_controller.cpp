/*
 * Leads the player through a level's scripted swipes and also shows single hints with the same
 * animated pointer. Init turns the level's tutorial into steps, each a car and a direction, and
 * SetInteractables limits play to the current step's car and starts the pointer. Approve tests a
 * swipe against the step, and NextStep moves on or ends the tutorial. The state is static and
 * shared by tutorial and hint, with pointerCase holding the latest tween so that StopPointer can
 * cancel it.
 */
#include "presentation/tutorial_controller.h"

#include <cmath>
#include <utility>

#include "level/level_objects_spawner.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/camera_controller.h"
#include "presentation/ui_controller.h"
#include "traffic/movable_controller.h"

namespace velmora {

TutorialController* TutorialController::instance = nullptr;
std::vector<TutorialController::TutorialStep> TutorialController::steps;
const TutorialInfo* TutorialController::tutorial = nullptr;
bool TutorialController::Active = false;
int TutorialController::CurrentStepId = -1;
TweenHandle TutorialController::pointerCase;
std::function<void(SwipeDirection)> TutorialController::onSwipeRefused;
TutorialController::TutorialStep TutorialController::hint_;

namespace {

// Static state outlives the scene, while the steps, the hint and the callback may refer to objects
// in it, so all of it is reset on unload.
const bool kStaticsRegistered = Statics::OnSceneUnload([] {
    TutorialController::instance = nullptr;
    TutorialController::steps.clear();
    TutorialController::tutorial = nullptr;
    TutorialController::Active = false;
    TutorialController::CurrentStepId = -1;
    TutorialController::pointerCase = {};
    TutorialController::onSwipeRefused = nullptr;
    TutorialController::hint_ = {};
});

const Vec3 kAboveTheCar{0.0f, 1.0f, 0.0f};

}  // namespace

void TutorialController::Start() {
    instance = this;
    CurrentStepId = -1;
    steps.clear();
}

// Needs a live instance. Stopping the routine as well as the tween matters: a pointer loop left
// running would soon start another tween.
void TutorialController::StopPointer() {
    instance->StopAllRoutines();
    pointerCase.Kill();
}

void TutorialController::Init(const Level& level) {
    // A scene without the tutorial (a bare board) plays every level without one.
    if (!instance) {
        LevelObjectsSpawner::ResetInteractables();
        return;
    }
    // A pointer loop of the level before would otherwise keep running beside the new one.
    StopPointer();
    hint_ = {};
    tutorial = instance->database ? instance->database->GetTutorial(level) : nullptr;
    Active = tutorial != nullptr;
    steps.clear();
    CurrentStepId = -1;
    instance->tutorialCanvas->SetEnabled(Active);
    if (!Active) {
        LevelObjectsSpawner::ResetInteractables();
        return;
    }
    // The steps point at cars of the level, so those cars must have been spawned before Init runs.
    for (int i = 0; i < tutorial->StepsCount(); ++i) {
        const TutorialInfo::TutorialStep& step = tutorial->GetStep(i);
        steps.push_back({&LevelObjectsSpawner::GetCar(step.carId), step.direction});
    }
    // The index and the steps must both be ready before SetInteractables, which uses them without
    // a check.
    CurrentStepId = 0;
    SetInteractables();
    UIController::SetReplayButtonVisibility(false);
    UIController::SetSkipButtonVisibility(false);
}

void TutorialController::SetInteractables() {
    LevelObjectsSpawner::SetInteractables(*steps[static_cast<size_t>(CurrentStepId)].movable);
    instance->StartRoutine(instance->PointerAnimation());
}

// The longer axis decides. A press at (100, 200) dragged to (160, 210) gives (-60, -10), which is
// Right. Equal lengths count as vertical, so a zero delta comes out as Top.
SwipeDirection TutorialController::DirectionOf(const Vec2& inputDelta) {
    // The delta is press minus current position: its signs are the reverse of the finger's.
    if (std::fabs(inputDelta.x) > std::fabs(inputDelta.y))
        return inputDelta.x > 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return inputDelta.y > 0 ? SwipeDirection::Down : SwipeDirection::Top;
}

// Requires a current step: the index is -1 outside a tutorial and is not checked here.
bool TutorialController::Approve(const Vec2& inputDelta) {
    return DirectionOf(inputDelta) == steps[static_cast<size_t>(CurrentStepId)].direction;
}

void TutorialController::Refused() {
    if (Active && CurrentStepId >= 0 && onSwipeRefused)
        onSwipeRefused(steps[static_cast<size_t>(CurrentStepId)].direction);
}

// With two steps, the first call moves the index from 0 to 1 and the second reaches 2, the step
// count, which ends the tutorial.
void TutorialController::NextStep() {
    CurrentStepId += 1;
    Image* pointer = instance->pointerImage;
    if (CurrentStepId < static_cast<int>(steps.size())) {
        // The old loop must stop before the fade-out begins, or both would drive the pointer's
        // alpha. The next car is enabled only once that fade completes.
        StopPointer();
        // Held in pointerCase too, so that a level built meanwhile cancels it.
        pointerCase = Tween::Fade(*pointer, 0.0f, kPointerFade).OnComplete([] { SetInteractables(); });
        return;
    }
    CurrentStepId = -1;
    StopPointer();
    // The tutorial counts as over at once, but the canvas stays until the pointer has faded, and
    // the cars are released at the same moment.
    Active = false;
    Canvas* canvas = instance->tutorialCanvas;
    pointerCase = Tween::Fade(*pointer, 0.0f, kPointerFade).OnComplete([canvas] {
        canvas->SetEnabled(false);
        LevelObjectsSpawner::ResetInteractables();
    });
}

// Scales pixels to canvas units on each axis: 540 of 1080 pixels on a canvas 720 wide gives 360.
Vec2 TutorialController::ScreenToCanvasPosition(const Vec2& p) {
    const Camera& camera = *CameraController::MainCamera;
    const Rect rect = instance->tutorialCanvasRect->rect();
    return {p.x / static_cast<float>(camera.pixelWidth()) * rect.width,
            p.y / static_cast<float>(camera.pixelHeight()) * rect.height};
}

// The stroke arrives running from the car's back to its front, so it is swapped when the swipe
// should drive the car backwards. For Left, a start x of 100 and an end x of 300 change places.
// Only the swipe's own axis is compared, and equal values are left alone.
void TutorialController::OrientStroke(SwipeDirection direction, Vec2& start, Vec2& end) {
    bool wrongWay = false;
    switch (direction) {
        case SwipeDirection::Left:
            wrongWay = end.x > start.x;
            break;
        case SwipeDirection::Right:
            wrongWay = end.x < start.x;
            break;
        case SwipeDirection::Top:
            wrongWay = end.y < start.y;
            break;
        case SwipeDirection::Down:
            wrongWay = end.y > start.y;
            break;
    }
    if (wrongWay)
        std::swap(start, end);
}

const TutorialController::TutorialStep* TutorialController::ShownStep() {
    // A hint comes before a tutorial step; Init and HideHint clear it so that it cannot hide a
    // later step.
    if (hint_.movable)
        return &hint_;
    if (Active && CurrentStepId >= 0 && CurrentStepId < static_cast<int>(steps.size()))
        return &steps[static_cast<size_t>(CurrentStepId)];
    return nullptr;
}

void TutorialController::ShowHint(MovableController& car, SwipeDirection direction) {
    // A running tutorial owns the pointer, so hints are ignored until it ends.
    if (!instance || Active)
        return;
    StopPointer();
    // Must be set before the routine starts, because CurrentStroke reads the shown step from it.
    hint_ = {&car, direction};
    instance->tutorialCanvas->SetEnabled(true);
    instance->StartRoutine(instance->PointerAnimation());
}

void TutorialController::HideHint() {
    if (!instance || !hint_.movable)
        return;
    hint_ = {};
    StopPointer();
    Image* pointer = instance->pointerImage;
    Canvas* canvas = instance->tutorialCanvas;
    pointerCase = Tween::Fade(*pointer, 0.0f, kPointerFade).OnComplete([canvas] {
        // Checked when the fade ends, not when it starts, so a canvas in use by then for a
        // tutorial or another hint stays on.
        if (!Active && !hint_.movable)
            canvas->SetEnabled(false);
    });
}

void TutorialController::CurrentStroke(Vec2& start, Vec2& end) {
    // ShownStep can return null, so the pointer may be started only after a hint or a current step
    // is set.
    const TutorialStep& step = *ShownStep();
    const Camera& camera = *CameraController::MainCamera;
    auto canvasPoint = [&camera](const Vec3& world) {
        return ScreenToCanvasPosition(Vec2(camera.WorldToScreenPoint(world + kAboveTheCar)));
    };
    start = canvasPoint(step.movable->BackPosition());
    end = canvasPoint(step.movable->ForwardPosition());
    OrientStroke(step.direction, start, end);
}

Routine TutorialController::PointerAnimation() {
    Vec2 start, end;
    // The stroke is measured once per routine; the pointer does not follow a car or camera that
    // moves while it loops.
    CurrentStroke(start, end);

    Image& pointer = *pointerImage;
    RectTransform& rect = pointer.rectTransform();
    while (true) {
        rect.SetAnchoredPosition(start);
        pointerCase = Tween::Fade(pointer, 1.0f, kPointerFade);
        // Each wait matches its tween's length, so one movement has finished before the next takes
        // over pointerCase.
        co_await WaitSeconds{kPointerFade};
        pointerCase = Tween::AnchorPos(rect, end, kPointerStroke).SetEase(Ease::SineInOut);
        co_await WaitSeconds{kPointerStroke};
        pointerCase = Tween::Fade(pointer, 0.0f, kPointerFade);
        // This wait begins together with the fade-out, so the fade is part of the rest and not
        // added to it.
        co_await WaitSeconds{kPointerRest};
    }
}

}  // namespace velmora
