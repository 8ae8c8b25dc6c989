#include "content/ui/tutorial_hint.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/ui/icons.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/tutorial_controller.h"

namespace velmora::content::ui {
namespace {

constexpr float kShakeAngle = 16;
constexpr float kShake = 0.45f;
// How far the arrow stands from the stroke, on the side away from the hand.
constexpr float kArrowOffset = 170;

bool Vertical(SwipeDirection d) {
    return d == SwipeDirection::Top || d == SwipeDirection::Down;
}

const char* ArrowOf(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Left:
            return icon::kArrowLeft;
        case SwipeDirection::Top:
            return icon::kArrowUp;
        case SwipeDirection::Right:
            return icon::kArrowRight;
        case SwipeDirection::Down:
            return icon::kArrowDown;
    }
    return icon::kArrowUp;
}

}  // namespace

void TutorialHint::OnEnable() {
    TutorialController::onSwipeRefused = [this](SwipeDirection d) { Refused(d); };
}

void TutorialHint::OnDisable() {
    TutorialController::onSwipeRefused = nullptr;
}

bool TutorialHint::DialogAbove() const {
    // A catching graphic right under a root screen-space canvas sorted above ours.
    const GraphicRegistry& registry = gameObject().runtime().Get<GraphicRegistry>();
    for (const Graphic* g : registry.graphics()) {
        const Transform* parent = g->transform().parent();
        if (!g->raycastTarget || !parent || parent->parent())
            continue;
        const Canvas* other = registry.CanvasOn(parent->gameObject());
        if (other && other != canvas && other->enabled() && other->isScreenSpace() &&
            other->sortingOrder > canvas->sortingOrder)
            return true;
    }
    return false;
}

void TutorialHint::LateUpdate() {
    if (const TutorialController::TutorialStep* step = TutorialController::ShownStep()) {
        const SwipeDirection d = step->direction;
        // The pivot is the point the controller moves along the stroke: a
        // pivot outside the hand's box holds the hand off the car.
        pointer->rectTransform().pivot = Vertical(d) ? Vec2(-0.15f, 0.9f) : Vec2(0.45f, 1.55f);
    }
    // The walk over every canvas is only worth it while the hint's own is up.
    const bool hide = canvas->enabled() && DialogAbove();
    if (hide != hidden_) {
        hidden_ = hide;
        Tween::Fade(*group, hide ? 0.0f : 1.0f, kFade);
    }
}

void TutorialHint::Refused(SwipeDirection direction) {
    if (shake_.IsActive())
        return;
    // The arrow: beside the stroke's middle, on the side away from the hand.
    Vec2 start, end;
    TutorialController::CurrentStroke(start, end);
    const Vec2 middle = (start + end) * 0.5f;
    arrow->glyph = ArrowOf(direction);
    arrow->rectTransform().SetAnchoredPosition(
        middle + (Vertical(direction) ? Vec2(-kArrowOffset, 0) : Vec2(0, kArrowOffset)));
    Transform& a = arrow->transform();
    Tween::KillAll(a);
    arrow->color.a = 1;
    a.SetLocalScale(Vec3(0.5f, 0.5f, 1));
    Tween::Scale(a, Vec3(1), 0.3f).SetEase(Ease::BackOut);
    Image* shown = arrow;
    Tween::DelayedCall(a, kArrowShown, [shown] { Tween::Fade(*shown, 0.0f, 0.4f); });

    // The hand wags no, three times, dying down; its own tweens of place and
    // alpha carry on.
    Transform* hand = &pointer->transform();
    shake_ = Tween::Float(*hand, 0, 1, kShake, [hand](float t) {
        const float angle = kShakeAngle * std::sin(t * 6 * glm::pi<float>()) * (1 - t);
        hand->SetLocalEulerAngles(Vec3(0, 0, angle));
    });
}

}  // namespace velmora::content::ui
