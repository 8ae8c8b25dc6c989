#pragma once
// Turns the window's mouse and touch events into the runtime's pointer events:
// positions in drawable pixels (which differ from window units on a high-DPI
// screen) with the origin at the bottom left, y up.
//
// One drag on a touch screen arrives twice, as finger events and as mouse
// events that the system makes from them; the made-up mouse events carry
// SDL_TOUCH_MOUSEID and are dropped, so each drag is one stream. Fingers take
// the lowest free pointer id, so a lone finger is pointer 0 like the mouse.

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/core/math.h"

namespace velmora::desktop {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    Vec2 position;
    int pointerId = 0;
    bool operator==(const PointerEvent&) const = default;
};

class PointerInput {
  public:
    // Window size in window units and drawable size in pixels.
    void SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Appends what the event means for the pointers; most events mean nothing.
    void Translate(const SDL_Event& event, std::vector<PointerEvent>& out);
    // Releases every pointer held, where it was last seen: for a window that
    // loses focus in the middle of a drag.
    void ReleaseAll(std::vector<PointerEvent>& out);

  private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalized(float x, float y) const;
    int FreePointerId() const;

    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
    bool mouseDown_ = false;
    Vec2 mousePosition_{0, 0};
    struct Finger {
        int pointerId;
        Vec2 position;
    };
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace velmora::desktop
