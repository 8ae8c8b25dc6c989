#pragma once
// The UI graphics of the scene in draw order, back to front: world-space
// canvases first, then screen-space ones; within each, by canvas sorting order
// (a nested canvas with overrideSorting by its own), then in hierarchy order,
// depth first. Inactive objects and everything under a disabled Canvas are
// left out. The desktop draws this list, from the GraphicRegistry.

#include <vector>

namespace velmora {

class Canvas;
class Graphic;
class Runtime;

struct CanvasGraphic {
    Graphic* graphic = nullptr;
    Canvas* rootCanvas = nullptr;
    int sortingOrder = 0;
    bool screenSpace = true;
};

std::vector<CanvasGraphic> CollectCanvasGraphics(const Runtime& runtime);
// The same into `out`, whose storage is reused from frame to frame.
void CollectCanvasGraphics(const Runtime& runtime, std::vector<CanvasGraphic>& out);

}  // namespace velmora
