#pragma once
// Runs the scripted tutorial of a level: only the current step's car can be
// touched, a pointer hand on the tutorial canvas shows the swipe again and
// again, and a swipe counts only in the step's direction. After the last step
// the pointer fades, the canvas closes and every car is touchable again.

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/tween/tween_handle.h"
#include "presentation/tutorial_database.h"

namespace velmora {

class Canvas;
class Image;
class MovableController;
class RectTransform;
struct Level;

class TutorialController : public Behaviour {
  public:
    static constexpr float kPointerFade = 0.5f;
    static constexpr float kPointerStroke = 1.5f;
    static constexpr float kPointerRest = 2.0f;

    // A step resolved to the car on the board.
    struct TutorialStep {
        MovableController* movable = nullptr;
        SwipeDirection direction = SwipeDirection::Top;
    };

    // Authored on the scene object.
    const TutorialDatabase* database = nullptr;
    Canvas* tutorialCanvas = nullptr;
    RectTransform* tutorialCanvasRect = nullptr;
    Image* pointerImage = nullptr;

    static TutorialController* instance;
    static std::vector<TutorialStep> steps;
    static const TutorialInfo* tutorial;
    // A tutorial is running.
    static bool Active;
    // -1 when none runs.
    static int CurrentStepId;
    // The pointer's current tween.
    static TweenHandle pointerCase;
    // Told of a drag that the current step refuses, with the direction the step
    // wants: the hint on the tutorial canvas shakes and shows it.
    static std::function<void(SwipeDirection)> onSwipeRefused;

    // Starts the tutorial of `level`, or cancels any running one when it has none.
    static void Init(const Level& level);
    // Whether a drag (press position minus current position) matches the current step.
    static bool Approve(const Vec2& inputDelta);
    static void NextStep();
    // A drag of the current step's car that Approve turned down.
    static void Refused();
    static void SetInteractables();
    // Screen pixels to tutorial-canvas units.
    static Vec2 ScreenToCanvasPosition(const Vec2& screenPosition);
    // The screen direction a drag stands for; ties are judged vertically.
    static SwipeDirection DirectionOf(const Vec2& inputDelta);
    // The pointer stroke's ends for `direction`, swapped when `start` to `end` runs the wrong way.
    static void OrientStroke(SwipeDirection direction, Vec2& start, Vec2& end);
    // The current step's stroke in tutorial-canvas units: from the car's one
    // end to its other, one unit above it, oriented for the step's direction.
    static void CurrentStroke(Vec2& start, Vec2& end);

    // A hint outside the tutorial: the same pointer shows one swipe, while every
    // car stays touchable. A running tutorial keeps the canvas to itself.
    static void ShowHint(MovableController& car, SwipeDirection direction);
    static void HideHint();
    static bool HintShown() { return hint_.movable != nullptr; }
    // The step the pointer shows: the hint's, else the tutorial's; nullptr for none.
    static const TutorialStep* ShownStep();
    // The hint's step, when one shows.
    static TutorialStep hint_;

    Routine PointerAnimation();

  protected:
    void Start() override;

  private:
    static void StopPointer();
};

}  // namespace velmora
