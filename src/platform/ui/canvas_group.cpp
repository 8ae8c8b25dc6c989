#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace velmora {

namespace {
// Calls `visit` on each enabled group from the object up, stopping after the
// object whose group ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& here = t->gameObject();
        // Most objects have no group: the remembered lookup says so at once.
        if (!here.GetComponent<CanvasGroup>())
            continue;
        bool stop = false;
        for (const CanvasGroup* g : here.GetComponents<CanvasGroup>()) {
            if (!g->enabled())
                continue;
            visit(*g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop)
            return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::GroupAllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::GroupBlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

}  // namespace velmora
