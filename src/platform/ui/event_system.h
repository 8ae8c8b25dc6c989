#pragma once
// Routes pointer events to the UI. The desktop and the headless harness queue
// presses, moves and releases (screen pixels, origin bottom-left) between
// frames; the frame's pointer phase delivers them in the order they came.
//
// A press goes to the topmost graphic under it that catches pointers, on an
// enabled screen-space canvas (highest sorting order first, then the later in
// hierarchy order). From that graphic the press walks up the parents to the
// first IPointerDownHandler (or, failing that, IPointerClickHandler): a button,
// a slider, or the screen-filling input surface of the touch input. A graphic
// with no handler above it swallows the press. Moves of a pressed pointer go to
// the IDragHandler found the same way at the press; the release goes to the
// object that took the press, and clicks it if the pointer is released over
// that same object. If dragging starts on a different object than the one
// pressed (a list dragged from one of its buttons), the press is cancelled and
// no click follows.
//
// Handlers may destroy objects or queue more events: objects are held by their
// alive tokens, and events queued during delivery wait for the next frame.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"
#include "platform/ui/pointer_events.h"

namespace velmora {

class Button;
class GameObject;
class Graphic;
class Runtime;

class EventSystem : public Service {
  public:
    explicit EventSystem(Runtime& runtime) : runtime_(runtime) {}

    void PointerDown(const Vec2& position, int pointerId = 0);
    void PointerMove(const Vec2& position, int pointerId = 0);
    void PointerUp(const Vec2& position, int pointerId = 0);

    void OnPointerPhase() override;
    void OnSceneUnloaded() override;

    // Off: while one pointer is down, presses of other pointers are ignored.
    bool multiTouchEnabled = true;

    // The graphics catching pointers at a screen point, topmost first.
    std::vector<Graphic*> RaycastAll(const Vec2& position) const;
    Graphic* RaycastTop(const Vec2& position) const;
    // A pointer is down and has not been released.
    bool IsPointerDown(int pointerId = 0) const { return pointers_.count(pointerId) > 0; }

    static EventSystem& Current();

  private:
    enum class Kind { Down, Move, Up };
    struct Queued {
        Kind kind;
        Vec2 position;
        int pointerId;
    };
    // An object held without keeping it alive.
    struct Held {
        GameObject* object = nullptr;
        std::weak_ptr<void> alive;
        GameObject* get() const;
    };
    struct Pointer {
        Vec2 position{0, 0};
        Vec2 pressPosition{0, 0};
        Held press, drag;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void Down(const Vec2& position, int id);
    void Move(const Vec2& position, int id);
    void Up(const Vec2& position, int id);
    PointerEventData Data(const Pointer& p, int id, const Vec2& delta) const;
    GameObject* TopObject(const Vec2& position) const;

    Runtime& runtime_;
    std::vector<Queued> queue_;
    std::vector<Queued> delivering_;  // the batch of this frame; kept to reuse its storage
    std::map<int, Pointer> pointers_;
    // Set by a scene unload: presses of the old scene end unanswered.
    bool forgetPointers_ = false;
};

// Delivers "submit" to the ISubmitHandlers on the object itself (not its
// parents), as the touch input does for a world-space button hit by a physics
// ray. False when nothing there took it.
bool ExecuteSubmit(GameObject& object);

// The active, interactable Button on an object named `name` that no disabled
// canvas hides, or null: what the harness's `click NAME` presses.
Button* FindButtonByName(const std::string& name);

}  // namespace velmora
