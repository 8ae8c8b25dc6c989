/*
 * Copies the registry's sorted placements into a flat list, keeping their order. Entries point at
 * graphics and canvases, not at the placements.
 */
#include "platform/ui/canvas_draw_list.h"

#include "platform/core/runtime.h"
#include "platform/ui/graphic_registry.h"

namespace velmora {

void CollectCanvasGraphics(const Runtime& runtime, std::vector<CanvasGraphic>& out) {
    out.clear();
    // Cleared first, so without a registry the caller gets an empty list, not last frame's.
    const GraphicRegistry* registry = runtime.Find<GraphicRegistry>();
    if (!registry)
        return;
    for (const GraphicRegistry::Placement* p : registry->DrawOrder())
        out.push_back(CanvasGraphic{p->graphic, p->rootCanvas, p->sortingOrder, p->screenSpace});
}

std::vector<CanvasGraphic> CollectCanvasGraphics(const Runtime& runtime) {
    std::vector<CanvasGraphic> out;
    CollectCanvasGraphics(runtime, out);
    return out;
}

}  // namespace velmora
