#pragma once
// Fades and locks a UI subtree at once. Groups nest: alphas multiply,
// interactable and blocksRaycasts must hold in every enabled group up the chain,
// until a group that ignores its parents.
//
// A group that is not interactable leaves its controls visible and still in the
// way of presses (they stop there, unclicked); only blocksRaycasts = false lets
// presses pass through to what lies underneath.

#include "platform/core/component.h"

namespace velmora {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values of the groups at and above `object`.
    static float GroupAlpha(const GameObject& object);
    static bool GroupAllowsInteraction(const GameObject& object);
    static bool GroupBlocksRaycasts(const GameObject& object);
};

}  // namespace velmora
