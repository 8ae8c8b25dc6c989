#include "platform/ui/canvas_draw_list.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace velmora {

namespace {
struct Context {
    Canvas* root = nullptr;
    int order = 0;
};

void Visit(GameObject& object, Context ctx, std::vector<CanvasGraphic>& out) {
    if (!object.activeSelf() || object.destroyPending())
        return;
    for (Canvas* c : object.GetComponents<Canvas>()) {
        if (!c->enabled())
            return;
        if (!ctx.root) {
            ctx.root = c;
            ctx.order = c->sortingOrder;
        } else if (c->overrideSorting) {
            ctx.order = c->sortingOrder;
        }
    }
    if (ctx.root) {
        bool screen = ctx.root->renderMode == RenderMode::ScreenSpaceOverlay;
        for (Graphic* g : object.GetComponents<Graphic>())
            if (g->enabled())
                out.push_back(CanvasGraphic{g, ctx.root, ctx.order, screen});
    }
    for (Transform* child : object.transform().children())
        Visit(child->gameObject(), ctx, out);
}
}  // namespace

std::vector<CanvasGraphic> CollectCanvasGraphics(const Runtime& runtime) {
    std::vector<CanvasGraphic> out;
    for (GameObject* root : runtime.RootObjects())
        Visit(*root, Context{}, out);
    std::stable_sort(out.begin(), out.end(), [](const CanvasGraphic& a, const CanvasGraphic& b) {
        if (a.screenSpace != b.screenSpace)
            return !a.screenSpace;
        return a.sortingOrder < b.sortingOrder;
    });
    return out;
}

}  // namespace velmora
