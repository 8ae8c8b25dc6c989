/*
 * Places the background from total game time rather than by adding steps, so skipped frames lose
 * nothing.
 */
#include "presentation/scroll_background.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

float ScrollBackground::OffsetAt(double time, float scrollSpeed, float width) {
    const double span = 2.0 * width;
    // Written as a negation so that a NaN width is caught along with zero and negative ones.
    if (!(span > 0))
        return 0;
    double x = std::fmod(time * scrollSpeed, span);
    // fmod keeps the sign of its first argument: with a span of 200, -30 becomes 170.
    if (x < 0)
        x += span;
    return static_cast<float>(x);
}

void ScrollBackground::Update() {
    // Only the eye follows the drift: unseen frames leave it where it is.
    if (StopUpdatesUnseen())
        return;
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect)
        return;
    const Vec2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition(Vec2(OffsetAt(GameTime().time(), scrollSpeed, rect->rect().width), at.y));
}

}  // namespace velmora
