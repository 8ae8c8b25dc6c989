#pragma once
// Tweens of UI elements: the anchored position of a rect transform, the colour
// of an image or a text, and alpha fades of a graphic or a canvas group. Each
// reads its start value when its delay is over and is tied to the element's object.

#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace velmora {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace velmora

namespace velmora::Tween {

TweenHandle AnchorPos(RectTransform& rect, const Vec2& to, float duration);
// The whole colour, alpha included.
TweenHandle Color(Graphic& graphic, const velmora::Color& to, float duration);
// The alpha of the graphic's colour only.
TweenHandle Fade(Graphic& graphic, float toAlpha, float duration);
TweenHandle Fade(CanvasGroup& group, float toAlpha, float duration);

}  // namespace velmora::Tween
