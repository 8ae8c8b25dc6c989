/*
 * Ties a visible element to its rectangle, its registry entry and the canvas groups above it:
 * enabling lists it for drawing and hit tests, disabling takes it off, and alpha and hit queries
 * are worked out afresh on each call.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic_registry.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

void Graphic::OnEnable() {
    gameObject().runtime().Get<GraphicRegistry>().AddGraphic(*this);
}

void Graphic::OnDisable() {
    gameObject().runtime().Get<GraphicRegistry>().RemoveGraphic(*this);
}

RectTransform& Graphic::rectTransform() {
    return EnsureRectTransform(gameObject());
}

const RectTransform& Graphic::rectTransform() const {
    return EnsureRectTransform(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float Graphic::DrawAlpha() const {
    return color.a * CanvasGroup::GroupAlpha(gameObject());
}

bool Graphic::CatchesScreenPoint(const Vec2& screen) const {
    // The rectangle test comes last because it lays out the parent chain; a graphic ruled out by
    // its flags never pays for it.
    return raycastTarget && isActiveAndEnabled() && CanvasGroup::GroupBlocksRaycasts(gameObject()) &&
           rectTransform().ContainsScreenPoint(screen);
}

}  // namespace velmora
