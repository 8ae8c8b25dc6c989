/*
 * Fires the fall animation once, on the first tap.
 */
#include "traffic/building_sign.h"

#include "platform/core/game_object.h"
#include "platform/render/animator.h"

namespace velmora {

const int BuildingSign::fallTriggerId = Animator::StringToHash("Fall Trigger");

void BuildingSign::Awake() {
    if (!animator)
        animator = gameObject().GetComponentInChildren<Animator>(true);
}

void BuildingSign::Tap() {
    if (hasFallen_)
        return;
    // Set even when there is no animator, so hasFallen tells of the tap and not of the animation.
    hasFallen_ = true;
    if (animator)
        animator->SetTrigger(fallTriggerId);
}

}  // namespace velmora
