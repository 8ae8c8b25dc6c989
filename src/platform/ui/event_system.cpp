/*
 * Queues pointer events as they arrive and turns them into handler calls in the pointer phase.
 * Down raycasts the screen-space graphics, looks for press and drag targets from the hit object
 * upwards, and keeps them under the pointer's id; Move and Up work from that record and do nothing
 * without one. Since a handler may destroy objects or load a scene, targets are held with an alive
 * token, and the record is stored or erased before the handlers of that event run.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_registry.h"

namespace velmora {

namespace {
// The active and enabled components of `object` that implement H.
template <class H>
std::vector<H*> HandlersOn(GameObject& object) {
    std::vector<H*> out;
    for (H* h : object.GetComponents<H>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled())
            out.push_back(h);
    return out;
}

// The object itself or its nearest parent with an H, or null.
template <class H>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* o = start; o;) {
        // An object whose H components are all disabled is passed over, and the search goes on to
        // its parent.
        if (!HandlersOn<H>(*o).empty())
            return o;
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls every enabled H on the object and says whether there was one. Null is allowed, so the
// result of a failed search can be passed straight in.
template <class H, class F>
bool Execute(GameObject* object, F call) {
    if (!object)
        return false;
    std::vector<H*> handlers = HandlersOn<H>(*object);
    for (H* h : handlers)
        call(*h);
    return !handlers.empty();
}
}  // namespace

// Gives null as soon as destruction is pending, not only once the object is gone, so a doomed
// object gets no more events.
GameObject* EventSystem::Held::get() const {
    if (!object || alive.expired() || object->destroyPending())
        return nullptr;
    return object;
}

EventSystem& EventSystem::Current() {
    return Runtime::Current().Get<EventSystem>();
}

void EventSystem::PointerDown(const Vec2& position, int pointerId) {
    queue_.push_back({Kind::Down, position, pointerId});
}

void EventSystem::PointerMove(const Vec2& position, int pointerId) {
    queue_.push_back({Kind::Move, position, pointerId});
}

void EventSystem::PointerUp(const Vec2& position, int pointerId) {
    queue_.push_back({Kind::Up, position, pointerId});
}

void EventSystem::OnSceneUnloaded() {
    // Takes effect at the start of the next phase, before its events are delivered: a release
    // queued for it then finds no record and clicks nothing.
    forgetPointers_ = true;
}

void EventSystem::OnPointerPhase() {
    if (forgetPointers_) {
        pointers_.clear();
        forgetPointers_ = false;
    }
    // Events queued by a handler land in the other vector, so this loop's range stays valid and
    // they wait for the next phase.
    delivering_.swap(queue_);
    for (const Queued& e : delivering_) {
        switch (e.kind) {
            case Kind::Down:
                // With multi-touch off, a second pointer is refused while one is held: with 0
                // down, the press of 1 is dropped, and its moves and release find no record. A
                // repeated press of 0 still passes.
                if (multiTouchEnabled || pointers_.empty() || pointers_.count(e.pointerId))
                    Down(e.position, e.pointerId);
                break;
            case Kind::Move:
                Move(e.position, e.pointerId);
                break;
            case Kind::Up:
                Up(e.position, e.pointerId);
                break;
        }
    }
    delivering_.clear();
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vec2& position) const {
    const GraphicRegistry& registry = runtime_.Get<GraphicRegistry>();
    std::vector<GraphicRegistry::Placement> hits;
    GraphicRegistry::Placement p;
    for (Graphic* g : registry.graphics())
        if (g->raycastTarget && g->isActiveAndEnabled() && registry.OnScreenCanvas(*g) &&
            g->CatchesScreenPoint(position) && registry.Place(*g, p) && p.screenSpace)
            hits.push_back(p);
    // The arguments are swapped to reverse the draw order, so the topmost graphic comes first.
    std::sort(hits.begin(), hits.end(),
              [](const auto& a, const auto& b) { return GraphicRegistry::DrawnBefore(b, a); });
    std::vector<Graphic*> out;
    for (const auto& h : hits)
        out.push_back(h.graphic);
    return out;
}

// Makes the same tests as RaycastAll but keeps only the one drawn last, with no list or sort. Keep
// the two conditions in step. Null if nothing is hit.
Graphic* EventSystem::RaycastTop(const Vec2& position) const {
    const GraphicRegistry& registry = runtime_.Get<GraphicRegistry>();
    GraphicRegistry::Placement best, p;
    for (Graphic* g : registry.graphics())
        if (g->raycastTarget && g->isActiveAndEnabled() && registry.OnScreenCanvas(*g) &&
            g->CatchesScreenPoint(position) && registry.Place(*g, p) && p.screenSpace &&
            (!best.graphic || GraphicRegistry::DrawnBefore(best, p)))
            best = p;
    return best.graphic;
}

GameObject* EventSystem::TopObject(const Vec2& position) const {
    Graphic* g = RaycastTop(position);
    return g ? &g->gameObject() : nullptr;
}

PointerEventData EventSystem::Data(const Pointer& p, int id, const Vec2& delta) const {
    PointerEventData data;
    data.pointerId = id;
    data.position = p.position;
    data.pressPosition = p.pressPosition;
    data.delta = delta;
    data.pointerPress = p.press.get();
    data.dragging = p.dragging;
    return data;
}

void EventSystem::Down(const Vec2& position, int id) {
    // A second press of a pointer that never came up ends the first one.
    // Up erases the entry: pass a copy of its position, not a reference into it.
    if (auto it = pointers_.find(id); it != pointers_.end()) {
        const Vec2 last = it->second.position;
        Up(last, id);
    }
    GameObject* hit = TopObject(position);
    GameObject* downTarget = FindHandlerObject<IPointerDownHandler>(hit);
    // The nearest down handler takes the press, even if a click handler is nearer; without one,
    // the nearest click handler does. A press on a label inside a button thus finds the button.
    GameObject* press = downTarget ? downTarget : FindHandlerObject<IPointerClickHandler>(hit);
    // Looked up separately, so a button inside a draggable area records both, and Move decides
    // between them.
    GameObject* drag = FindHandlerObject<IDragHandler>(hit);
    Pointer p;
    p.position = p.pressPosition = position;
    if (press)
        p.press = Held{press, press->aliveToken()};
    if (drag)
        p.drag = Held{drag, drag->aliveToken()};
    pointers_[id] = p;
    PointerEventData data = Data(p, id, Vec2(0));
    Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(const Vec2& position, int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end())
        return;
    // Work on a copy: a handler may load a scene, which ends every press.
    Pointer p = it->second;
    Vec2 delta = position - p.position;
    p.position = position;
    GameObject* drag = p.drag.get();
    // Without movement or a live drag target only the position is stored, so the next delta starts
    // from here.
    if (delta == Vec2(0) || !drag) {
        it->second = p;
        return;
    }
    // There is no threshold: after a press at (100, 100), a move to (100, 101) begins the drag.
    bool beginning = !p.dragging;
    p.dragging = true;
    GameObject* cancelled = nullptr;
    if (beginning) {
        GameObject* press = p.press.get();
        // A drag by another object takes the press away: the pressed one gets its up call now and
        // no click later. If one object is both, it keeps the press and can still be clicked on
        // release.
        if (press && press != drag) {
            cancelled = press;
            p.press = Held{};
            p.eligibleForClick = false;
        }
    }
    // From here on neither the iterator nor the map is touched, as the handlers below may change
    // things.
    it->second = p;
    // A move goes to the dragged object whatever lies under the pointer, so it
    // raycasts nothing.
    PointerEventData data = Data(p, id, delta);
    if (cancelled)
        Execute<IPointerUpHandler>(cancelled, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (beginning)
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(const Vec2& position, int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end())
        return;
    Pointer p = it->second;
    // Erased before any handler runs, so the press is already over for whatever they do.
    pointers_.erase(it);
    // The release is not a drag: a pointer that jumps and lets go in one event
    // moves nothing.
    Vec2 delta = position - p.position;
    p.position = position;
    // Found before the up handlers run, so what they move or hide does not change what the pointer
    // was released over.
    GameObject* current = TopObject(position);
    GameObject* press = p.press.get();
    PointerEventData data = Data(p, id, delta);
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The up handler may have destroyed the pressed object.
    press = p.press.get();
    // The click needs the release to lead to the pressed object itself: pressing a button's label
    // and releasing on its icon still clicks.
    if (press && p.eligibleForClick && press == FindHandlerObject<IPointerClickHandler>(current))
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (p.dragging)
        if (GameObject* drag = p.drag.get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

bool ExecuteSubmit(GameObject& object) {
    // Asks this object only, not its parents. True means an enabled handler was called, not that a
    // button clicked: one that is not interactable still counts.
    return Execute<ISubmitHandler>(&object, [](ISubmitHandler& h) { h.OnSubmit(); });
}

Button* FindButtonByName(const std::string& name) {
    // Buttons that are locked or under a disabled canvas are skipped, so a namesake on a hidden
    // panel does not mask the usable one.
    for (Button* b : Runtime::Current().FindObjectsOfType<Button>())
        if (b->gameObject().name() == name && b->IsInteractable() && !IsHiddenByCanvas(b->gameObject()))
            return b;
    return nullptr;
}

}  // namespace velmora
