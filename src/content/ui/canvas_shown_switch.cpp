/*
 * Compares the canvas's enabled state with the last one seen and switches the target only on a
 * change.
 */
#include "content/ui/canvas_shown_switch.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace velmora::content::ui {

void CanvasShownSwitch::LateUpdate() {
    const bool shown = canvas->enabled();
    if (shown != shown_)
        target->SetActive(shown);
    shown_ = shown;
}

}  // namespace velmora::content::ui
