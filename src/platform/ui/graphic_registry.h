#pragma once
// The UI's graphics and canvases, kept up to date as they come and go, so that
// pointer routing and drawing find them without walking the scene. A graphic is
// listed while it is active and enabled; a canvas from its Awake to its
// OnDestroy, enabled or not (a disabled canvas hides what lies under it).
//
// The UI's order, back to front: world-space canvases first, then screen-space
// ones; within each, by canvas sorting order (a nested canvas with
// overrideSorting by its own), then in hierarchy order, depth first (an object's
// graphics before its children's).

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/service.h"

namespace velmora {

class Canvas;
class GameObject;
class Graphic;
class Runtime;

class GraphicRegistry : public Service {
  public:
    explicit GraphicRegistry(Runtime&) {}

    void AddGraphic(Graphic& graphic);
    void RemoveGraphic(Graphic& graphic);
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Active and enabled graphics, in no particular order.
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    // The canvas on that very object, or null.
    Canvas* CanvasOn(const GameObject& object) const;

    // Where a graphic lies in the UI's order.
    static constexpr int kMaxDepth = 64;
    struct Placement {
        Graphic* graphic = nullptr;
        Canvas* rootCanvas = nullptr;
        int sortingOrder = 0;
        bool screenSpace = true;
        // From the root down: the root's creation order, the sibling index at
        // each level, then the graphic's place among its object's components
        // (below every sibling index, so an object's graphics come first).
        int depth = 0;
        std::array<int64_t, kMaxDepth> path{};
    };
    // False when the graphic is not drawn: no canvas above it, a disabled
    // canvas above it, or its object is being destroyed.
    bool Place(const Graphic& graphic, Placement& out) const;
    // Whether Place could find it on a screen-space canvas: every canvas
    // above it enabled, the top one an overlay. Cheaper than Place, for
    // passing over the rest before any hit test.
    bool OnScreenCanvas(const Graphic& graphic) const;
    static bool DrawnBefore(const Placement& a, const Placement& b);
    // The placements of every drawn graphic, back to front. Valid until the
    // next call; its storage is reused from call to call.
    const std::vector<const Placement*>& DrawOrder() const;

  private:
    std::vector<Graphic*> graphics_;
    mutable std::vector<Placement> placed_;
    mutable std::vector<const Placement*> drawOrder_;
    std::unordered_map<const GameObject*, Canvas*> canvases_;
};

}  // namespace velmora
