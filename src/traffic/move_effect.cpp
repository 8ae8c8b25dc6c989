/*
 * Polls the watched canvas every frame and starts one slide per showing: hasPlayed blocks repeats
 * until a frame finds the canvas missing or inactive.
 */
#include "traffic/move_effect.h"

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace velmora {

void MoveEffect::Update() {
    const bool shown = Main && Main->gameObject().activeInHierarchy();
    if (shown && Main->enabled() && !hasPlayed) {
        Tween::LocalMove(transform(), Vec3(0, -170, 0), kDuration).SetEase(Ease::SineInOut);
        hasPlayed = true;
    } else if (!shown) {
        hasPlayed = false;
    }
}

}  // namespace velmora
