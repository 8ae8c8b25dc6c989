#include "rewards/level_fail_script.h"

#include "platform/core/game_object.h"
#include "presentation/game_ui_controller.h"
#include "traffic/ping_pong_movement.h"

namespace velmora {

void level_Fail_Script::Rewarded_ONFAIL() {
    RequestRewardedVideo();
}

void level_Fail_Script::turn_on_Reward() {
    gameObject().SetActive(false);
    if (PingPongMovement::instance)
        PingPongMovement::instance->EnableCollider();
    // Play goes on: while the fail stood, the car that hit could drive out as
    // the last one and its win coin would open nothing.
    GameUIController::isLevelFail = false;
}

}  // namespace velmora
