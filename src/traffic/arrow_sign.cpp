/*
 * Moves the sign to its next state on an accepted tap and fires that state's animation trigger,
 * ignoring taps that come before the current state's hold is over.
 */
#include "traffic/arrow_sign.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/animator.h"

namespace velmora {

const std::array<int, ArrowSign::kStates> ArrowSign::stateTriggerIds = {
    Animator::StringToHash("Arrow State 0 Trigger"), Animator::StringToHash("Arrow State 1 Trigger"),
    Animator::StringToHash("Arrow State 2 Trigger"), Animator::StringToHash("Arrow State 3 Trigger")};

void ArrowSign::Awake() {
    if (!animator)
        animator = gameObject().GetComponentInChildren<Animator>(true);
}

void ArrowSign::Tap() {
    const double now = GameTime().time();
    // The hold belongs to the state being left: after a turn into state 3 at 10.0 s, a tap at 11.5
    // s is ignored and one at 12.0 s is taken.
    const bool endState = state_ == 0 || state_ == kStates - 1;
    const float hold = endState ? kEndStateHold : kMiddleStateHold;
    // tapped_ lets the first tap through at once; without it, the initial time of 0 would block
    // taps early in the game.
    if (tapped_ && now - lastAcceptedTap_ < hold)
        return;
    tapped_ = true;
    lastAcceptedTap_ = now;
    state_ = (state_ + 1) % kStates;
    if (animator)
        animator->SetTrigger(stateTriggerIds[static_cast<size_t>(state_)]);
}

}  // namespace velmora
