/*
 * One press passes through three callbacks that share the selection in dragData. The press casts a
 * ray into the cars layer and stores the car it hits with the finger's position; drags measure the
 * distance from that position until one move is sent; the release drops the selection and taps a
 * prop under the finger. isMouseDown ties them together: it is set only for an interactable car
 * and cleared as soon as a move is sent, so a press yields at most one move.
 */
#include "level/ui_touch_handler.h"

#include <glm/geometric.hpp>

#include "level/environment_controller.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "presentation/camera_controller.h"
#include "presentation/tutorial_controller.h"
#include "presentation/ui_controller.h"
#include "traffic/environment_prop.h"
#include "traffic/movable_controller.h"

namespace velmora {

bool UITouchHandler::Enabled = false;
bool UITouchHandler::CanReplay = false;

namespace {

// The flags are static and outlive the handler object, so they are also cleared on scene unload
// and not just in Start.
const bool registered = Statics::OnSceneUnload([] {
    UITouchHandler::Enabled = false;
    UITouchHandler::CanReplay = false;
});

constexpr float kPickDistance = 200.0f;
constexpr const char kWorldSpaceButtonTag[] = "WorldSpaceButton";

}  // namespace

void UITouchHandler::Start() {
    Enabled = false;
    CanReplay = false;
}

Collider* UITouchHandler::CastFromScreen(const Vec2& screen, int layer, float maxDistance) {
    Camera* camera = CameraController::MainCamera ? CameraController::MainCamera : Camera::main();
    if (!camera)
        return nullptr;
    const Ray ray = camera->ScreenPointToRay(Vec3(screen, 0));
    // The layer index becomes a one-bit mask, so colliders on other layers neither count as hits
    // nor block the ray.
    auto hit = Runtime::Current().Get<PhysicsWorld>().Raycast(ray, maxDistance, LayerBit(layer));
    return hit ? hit->collider : nullptr;
}

void UITouchHandler::OnPointerDown(const PointerEventData& eventData) {
    if (!Enabled)
        return;
    if (GameController::WinStage) {
        Collider* button =
            CastFromScreen(eventData.position, kWorldSpaceButtonLayer, PhysicsWorld::kInfinity);
        if (button && button->gameObject().CompareTag(kWorldSpaceButtonTag)) {
            ExecuteSubmit(button->gameObject());
            return;
        }
        // Reached when the press missed the button. There is no return here, so the same press can
        // still go on to select a car.
        LevelController::Environment->CollectCoins();
    }
    // The press that starts the game is not used up by it: the cast below still runs.
    if (GameController::StartStage)
        GameController::StartGame();
    Collider* hit = CastFromScreen(eventData.position, kCarsLayer, kPickDistance);
    if (!hit)
        return;
    // The collider may sit on a child object of the car, hence the search through the parents.
    MovableController* car = hit->gameObject().GetComponentInParent<MovableController>();
    if (car && car->IsInteractable()) {
        isMouseDown = true;
        dragData.Movable = car;
        dragData.PressPosition = eventData.position;
    }
}

void UITouchHandler::OnDrag(const PointerEventData& eventData) {
    if (!isMouseDown)
        return;
    // The pressed car may have driven out and gone back to its pool while the
    // finger was down: it is no longer on the board and takes no move.
    if (!dragData.Movable || !dragData.Movable->gameObject().activeInHierarchy()) {
        isMouseDown = false;
        return;
    }
    // Press minus current position, so the vector points against the finger's movement: a drag
    // from (300, 400) to (300, 460) gives (0, -60). Approve and TryMove both receive it with this
    // sign. Its length of 60 passes the threshold, while exactly 50 would not.
    const Vec2 delta = dragData.PressPosition - eventData.position;
    if (glm::length(delta) <= kDragThreshold)
        return;
    if (TutorialController::Active) {
        // A drag the wrong way keeps the selection, and later drags of the press are judged again.
        if (!TutorialController::Approve(delta)) {
            TutorialController::Refused();
            return;
        }
        dragData.Movable->TryMove(delta);
        isMouseDown = false;
        TutorialController::NextStep();
        return;
    }
    dragData.Movable->TryMove(delta);
    CanReplay = true;
    UIController::SetReplayButtonVisibility(true);
    isMouseDown = false;
}

// Runs whatever the state of Enabled, and also after a press that moved a car.
void UITouchHandler::OnPointerUp(const PointerEventData& eventData) {
    isMouseDown = false;
    Collider* hit = CastFromScreen(eventData.position, kTappableLayer, kPickDistance);
    if (!hit)
        return;
    if (auto* prop = hit->gameObject().GetComponent<EnvironmentProp>())
        prop->Tap();
}

}  // namespace velmora
