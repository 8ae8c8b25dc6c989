/*
 * Polls the watched canvas every frame and turns its change from closed to open into a single Play
 * call, which starts tweens on the effect's own object.
 */
#include "presentation/canvas_open_effects.h"

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace velmora {

namespace {

// Alpha to 0 in 0.5 s after `delay`, then back to 1 in 0.5 s, ease ExpoIn.
void Blink(Graphic* graphic, float delay) {
    // The object may lack the image or text; the effect then does nothing.
    if (!graphic)
        return;
    Tween::Fade(*graphic, 0.0f, 0.5f).SetDelay(delay).OnComplete([graphic] {
        Tween::Fade(*graphic, 1.0f, 0.5f).SetEase(Ease::ExpoIn);
    });
}

}  // namespace

void CanvasOpenEffect::Update() {
    const bool open = Main && Main->gameObject().activeInHierarchy() && Main->enabled();
    if (!open) {
        hasPlayed = false;
        return;
    }
    if (!hasPlayed) {
        Play();
        hasPlayed = true;
    }
}

void BounceEffect::Play() {
    Transform& t = transform();
    // The pop-in is chained to the end of the 1 ms shrink, so the two tweens don't drive the scale
    // at the same time.
    Tween::Scale(t, Vec3(0), 0.001f).OnComplete([&t] { Tween::Scale(t, Vec3(1), 0.2f).SetEase(Ease::BackOut); });
}

void fadeEffect::Play() {
    Blink(gameObject().GetComponent<Image>(), delay);
}

void fadeText::Play() {
    Blink(gameObject().GetComponent<Text>(), delay);
}

}  // namespace velmora
