/*
 * Keeps a flat list of graphics and a map from objects to canvases, and turns a graphic's position
 * in the hierarchy into a sortable key. Place walks from the graphic up to the root to build that
 * key, DrawnBefore compares two keys, and DrawOrder places the listed graphics and sorts them. The
 * order is rebuilt on each call, so sibling moves and sorting changes need no notice. DrawOrder
 * fills shared mutable buffers, so calls must not overlap even though it is const.
 */
#include "platform/ui/graphic_registry.h"

#include <algorithm>

#include "platform/core/check.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace velmora {

namespace {
// So far below zero that adding a component index keeps it negative. A graphic at {5, 2, own}
// therefore sorts before its child's graphic at {5, 2, 0, own}: the third entries decide, negative
// against 0.
constexpr int64_t kOwnComponent = -(int64_t{1} << 40);

int64_t IndexOf(const std::vector<Transform*>& siblings, const Transform* t) {
    auto it = std::find(siblings.begin(), siblings.end(), t);
    return static_cast<int64_t>(it - siblings.begin());
}

int64_t ComponentIndexOf(const GameObject& object, const Component* c) {
    const auto& all = object.components();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == c)
            return static_cast<int64_t>(i);
    return 0;
}
}  // namespace

void GraphicRegistry::AddGraphic(Graphic& g) {
    // Slot -1 means unlisted. Without this test a second add would leave a duplicate entry that
    // one removal cannot clear.
    if (g.registrySlot_ >= 0)
        return;
    g.registrySlot_ = static_cast<int>(graphics_.size());
    graphics_.push_back(&g);
}

void GraphicRegistry::RemoveGraphic(Graphic& g) {
    if (g.registrySlot_ < 0)
        return;
    // Removal in constant time: with four entries, removing slot 1 moves the entry of slot 3
    // there. If g is itself the last, it is written onto itself, so its slot may become -1 only at
    // the end.
    Graphic* last = graphics_.back();
    graphics_[static_cast<size_t>(g.registrySlot_)] = last;
    last->registrySlot_ = g.registrySlot_;
    graphics_.pop_back();
    g.registrySlot_ = -1;
}

void GraphicRegistry::AddCanvas(Canvas& canvas) {
    // emplace keeps the entry already there, so the first canvas added for an object stays the
    // listed one.
    canvases_.emplace(&canvas.gameObject(), &canvas);
}

void GraphicRegistry::RemoveCanvas(Canvas& canvas) {
    auto it = canvases_.find(&canvas.gameObject());
    // The pointer comparison stops a second, unlisted canvas on the same object from erasing the
    // first one's entry.
    if (it != canvases_.end() && it->second == &canvas)
        canvases_.erase(it);
}

Canvas* GraphicRegistry::CanvasOn(const GameObject& object) const {
    auto it = canvases_.find(&object);
    return it == canvases_.end() ? nullptr : it->second;
}

bool GraphicRegistry::Place(const Graphic& graphic, Placement& out) const {
    const GameObject& object = graphic.gameObject();
    if (object.destroyPending())
        return false;
    // Walk up to the root, collecting the path backwards.
    std::array<int64_t, kMaxDepth> reversed;
    int depth = 0;
    reversed[depth++] = kOwnComponent + ComponentIndexOf(object, &graphic);
    Canvas* top = nullptr;
    Canvas* nearestOverride = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (Canvas* c = CanvasOn(t->gameObject())) {
            if (!c->enabled())
                return false;
            // The walk goes upwards, so the first override met is the nearest, while top is
            // overwritten until it holds the outermost canvas.
            if (c->overrideSorting && !nearestOverride)
                nearestOverride = c;
            top = c;
        }
        // The component entry takes one place, so at most 63 objects fit from the graphic to its
        // root.
        VELMORA_CHECK(depth < kMaxDepth, "UI hierarchy deeper than the graphic registry can order");
        const Transform* parent = t->parent();
        reversed[depth++] =
            parent ? IndexOf(parent->children(), t) : static_cast<int64_t>(t->gameObject().creationOrder());
    }
    if (!top)
        return false;
    out.graphic = const_cast<Graphic*>(&graphic);
    out.rootCanvas = top;
    // A nested canvas with order 5 under a top canvas of order 0 gives 5 if it overrides sorting,
    // else 0.
    out.sortingOrder =
        nearestOverride && nearestOverride != top ? nearestOverride->sortingOrder : top->sortingOrder;
    out.screenSpace = top->renderMode == RenderMode::ScreenSpaceOverlay;
    out.depth = depth;
    for (int i = 0; i < depth; ++i)
        out.path[static_cast<size_t>(i)] = reversed[static_cast<size_t>(depth - 1 - i)];
    return true;
}

// Unlike Place, this does not look at destroyPending, so a graphic accepted here can still be
// refused there.
bool GraphicRegistry::OnScreenCanvas(const Graphic& graphic) const {
    const Canvas* top = nullptr;
    for (const Transform* t = &graphic.gameObject().transform(); t; t = t->parent()) {
        if (const Canvas* c = CanvasOn(t->gameObject())) {
            if (!c->enabled())
                return false;
            top = c;
        }
    }
    return top && top->renderMode == RenderMode::ScreenSpaceOverlay;
}

bool GraphicRegistry::DrawnBefore(const Placement& a, const Placement& b) {
    if (a.screenSpace != b.screenSpace)
        return !a.screenSpace;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder < b.sortingOrder;
    // Only the first depth entries count; those beyond may be left over from an earlier use of the
    // same Placement.
    return std::lexicographical_compare(a.path.begin(), a.path.begin() + a.depth, b.path.begin(),
                                        b.path.begin() + b.depth);
}

const std::vector<const GraphicRegistry::Placement*>& GraphicRegistry::DrawOrder() const {
    // Sized for the worst case before pointers into it are taken, since growing it later could
    // leave them dangling.
    placed_.resize(graphics_.size());
    drawOrder_.clear();
    size_t count = 0;
    for (Graphic* g : graphics_)
        if (Place(*g, placed_[count]))
            ++count;
    for (size_t i = 0; i < count; ++i)
        drawOrder_.push_back(&placed_[i]);
    // Paths are unique, so the order is total and needs no stable sort.
    std::sort(drawOrder_.begin(), drawOrder_.end(),
              [](const Placement* a, const Placement* b) { return DrawnBefore(*a, *b); });
    return drawOrder_;
}

}  // namespace velmora
