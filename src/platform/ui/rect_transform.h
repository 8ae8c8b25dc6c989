#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle by anchors,
// a pivot, an anchored position and a size delta. The element's Transform
// carries the result (its local position), together with the scale and the
// rotation that effects animate, so world corners come from the ordinary
// transform chain.
//
// A screen-space canvas lives in pixel space: its root is placed so that one
// canvas unit is `scaleFactor` pixels and its lower-left corner is pixel (0, 0),
// which makes an overlay element's world corners its screen pixels. A
// world-space canvas is placed by its own Transform; its rectangle is
// `sizeDelta` canvas units, which the Transform's scale turns into world units.
//
// Layout is lazy: every query lays out the parent chain first. Code that moves
// the Transform itself (a tween on the local position) is honoured: the next
// query reads the move back into the anchored position.

#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect.h"

namespace velmora {

class Canvas;
class GameObject;

class RectTransform : public Component {
  public:
    // Normalised points of the parent's rectangle the corners hang from.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // Normalised point of this rectangle that sits at the anchored position.
    Vec2 pivot{0.5f, 0.5f};
    // Size beyond the span between the anchors, in the parent's units.
    Vec2 sizeDelta{100.0f, 100.0f};

    // The pivot's offset from the anchors' reference point.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(const Vec2& offset);
    void SetOffsetMax(const Vec2& offset);

    // Fills the parent: anchors at its corners, no offsets.
    void StretchToParent();

    // The rectangle in its own units, relative to the pivot.
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The rectangle in its root canvas's units, measured from the canvas's
    // lower-left corner (the box around the corners if the element is turned).
    Rect CanvasRect() const;
    // The rectangle in screen pixels: an overlay's own; a world-space canvas's
    // as the main camera sees it (empty with no camera).
    Rect ScreenRect() const;

    // Where the line of sight through a screen point meets this rectangle's
    // plane, in its own units relative to the pivot. False when it does not
    // meet it (edge-on, collapsed to zero scale, no camera for a world canvas).
    bool ScreenPointToLocalPoint(const Vec2& screen, Vec2& local) const;
    bool ContainsScreenPoint(const Vec2& screen) const;

    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;
    // The nearest canvas at or above this element, and the furthest.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;

  private:
    // ScreenPointToLocalPoint that also hands back the rectangle of the layout it made.
    bool ScreenPointToLocal(const Vec2& screen, Vec2& local, Rect& area) const;
    // Lays out the parent chain and this element; returns rect().
    Rect Layout() const;
    // Canvas on this object if it is a root canvas in screen space.
    const Canvas* ScreenRootCanvasHere() const;

    mutable Vec2 anchored_{0, 0};
    mutable Vec3 written_{0, 0, 0};  // local position the last layout set
    mutable Vec2 writtenRef_{0, 0};  // anchor reference point of that layout
    mutable bool hasWritten_ = false;
};

// The object's RectTransform, added if it has none.
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace velmora
