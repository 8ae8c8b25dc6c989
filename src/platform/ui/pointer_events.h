#pragma once
// What the event system tells UI components about a pointer, and the
// interfaces through which it tells them. A component implements the ones it
// needs; the event system finds them on the object hit or, walking up, on the
// nearest parent that has one (so a press on a button's label reaches the
// button).

#include "platform/core/math.h"

namespace velmora {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    // Screen pixels, origin bottom-left.
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    // Movement since the previous event of this pointer.
    Vec2 delta{0, 0};
    // The object that took the press (may be null).
    GameObject* pointerPress = nullptr;
    bool dragging = false;
};

class IPointerDownHandler {
  public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;

  protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
  public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;

  protected:
    ~IPointerUpHandler() = default;
};

// Released over the same object that took the press.
class IPointerClickHandler {
  public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;

  protected:
    ~IPointerClickHandler() = default;
};

class IBeginDragHandler {
  public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;

  protected:
    ~IBeginDragHandler() = default;
};

// Every move of a pressed pointer, to the drag handler found at the press.
class IDragHandler {
  public:
    virtual void OnDrag(const PointerEventData& eventData) = 0;

  protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
  public:
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;

  protected:
    ~IEndDragHandler() = default;
};

// "Submit": activate the control, as a key press or the touch input's physics
// ray on a world-space button does.
class ISubmitHandler {
  public:
    virtual void OnSubmit() = 0;

  protected:
    ~ISubmitHandler() = default;
};

}  // namespace velmora
