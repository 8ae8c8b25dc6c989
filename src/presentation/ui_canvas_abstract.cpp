/*
 * Fits the canvas scaler to the screen at start, then leaves the width to a routine that reads it
 * one frame later.
 */
#include "presentation/ui_canvas_abstract.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

void UICanvasAbstract::Start() {
    if (mainCanvasScaler) {
        const Screen& screen = gameObject().runtime().Get<Screen>();
        const Vec2 reference = mainCanvasScaler->referenceResolution;
        // With a 1080 by 1920 reference the limit is 0.5625: a square screen, aspect 1, is scaled
        // by height, while a narrower one keeps its authored match.
        if (screen.aspect() > reference.x / reference.y)
            mainCanvasScaler->matchWidthOrHeight = 1.0f;
    }
    StartRoutine(RecordCanvasWidth());
}

Routine UICanvasAbstract::RecordCanvasWidth() {
    co_await NextFrame{};
    if (mainCanvas)
        canvasWidth_ = mainCanvas->rectTransform().rect().width;
}

}  // namespace velmora
