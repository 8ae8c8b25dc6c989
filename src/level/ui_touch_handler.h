#pragma once
// Turns touches on the screen-filling input surface into game actions: a press
// selects a car, a drag past 50 pixels sends it one move, a press in the win
// stage may hit a world-space button, and a release taps scenery. `Enabled`
// shuts presses off while pieces pop in, a moved car holds the input, or
// panels are up.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_events.h"

namespace velmora {

class Camera;
class Collider;
class MovableController;

// The selection of the current press.
struct DragData {
    MovableController* Movable = nullptr;
    Vec2 PressPosition{0, 0};  // screen pixels
};

class UITouchHandler : public Behaviour,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
  public:
    static constexpr float kDragThreshold = 50.0f;  // pixels
    static constexpr int kCarsLayer = 8;
    static constexpr int kWorldSpaceButtonLayer = 10;
    static constexpr int kTappableLayer = 13;

    // Presses are handled only while true.
    static bool Enabled;
    // A car has been sent a move outside a tutorial; cleared when the next level is chosen.
    static bool CanReplay;

    bool isMouseDown = false;
    DragData dragData;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    // The collider that the camera's ray through a screen point meets first on
    // `layer`, within `maxDistance`; null with no camera.
    static Collider* CastFromScreen(const Vec2& screen, int layer, float maxDistance);

  protected:
    void Start() override;
};

}  // namespace velmora
