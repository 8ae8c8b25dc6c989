/*
 * Builds each UI tween from a getter and a setter passed to Tween::To, with the element as the
 * target, so its object's life bounds the tween's. The lambdas hold a bare pointer and keep
 * nothing alive.
 */
#include "platform/tween/ui_tweens.h"

#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace velmora::Tween {

// The element outlives each lambda here: the tween is tied to its object and
// dies before the object's memory goes.

TweenHandle AnchorPos(RectTransform& rect, const Vec2& to, float duration) {
    RectTransform* r = &rect;
    return Tween::To<Vec2>(
        rect, [r] { return r->anchoredPosition(); }, [r](const Vec2& v) { r->SetAnchoredPosition(v); }, to,
        duration);
}

TweenHandle Color(Graphic& graphic, const velmora::Color& to, float duration) {
    Graphic* g = &graphic;
    return Tween::To<velmora::Color>(
        graphic, [g] { return g->color; }, [g](const velmora::Color& c) { g->color = c; }, to, duration);
}

// Writes alpha alone, so red, green and blue may change meanwhile.
TweenHandle Fade(Graphic& graphic, float toAlpha, float duration) {
    Graphic* g = &graphic;
    return Tween::To<float>(
        graphic, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, toAlpha, duration);
}

// Alphas of nested groups multiply: fading to 0.5 under a group at 0.5 shows 0.25.
TweenHandle Fade(CanvasGroup& group, float toAlpha, float duration) {
    CanvasGroup* c = &group;
    return Tween::To<float>(
        group, [c] { return c->alpha; }, [c](const float& a) { c->alpha = a; }, toAlpha, duration);
}

}  // namespace velmora::Tween
