/*
 * Translate turns SDL events into Down, Move and Up events, using the held mouse button and the
 * map of fingers as its state. A Move or Up is passed on only for a pointer whose Down was, so
 * each stream starts with a Down. SetViewport has to be called whenever the window or drawable
 * size changes, since positions are scaled by the sizes it stored last.
 */
#include "platform/desktop/pointer_input.h"

#include <algorithm>

namespace velmora::desktop {

void PointerInput::SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1, so that FromWindow never divides by zero, even for a window reported as empty.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
}

// With an 800 by 600 window and a 1600 by 1200 drawable, the top left pixel (0, 0) becomes (1,
// 1199).
Vec2 PointerInput::FromWindow(float x, float y) const {
    float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // The centre of the pixel the pointer is on, counted from the bottom.
    return {(x + 0.5f) * sx, static_cast<float>(drawableHeight_) - (y + 0.5f) * sy};
}

// Touch positions arrive as fractions of the window from its top left, so only the drawable size
// matters and y is flipped: 0.25 down a height of 1200 gives 900.
Vec2 PointerInput::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

// Tries ids upward from 0 and ends because only finitely many are held. With fingers on 0 and 2
// the next one gets 1.
int PointerInput::FreePointerId() const {
    for (int id = 0;; ++id) {
        bool taken = (id == 0 && mouseDown_) ||
                     std::any_of(fingers_.begin(), fingers_.end(),
                                 [id](const auto& entry) { return entry.second.pointerId == id; });
        if (!taken)
            return id;
    }
}

void PointerInput::Translate(const SDL_Event& event, std::vector<PointerEvent>& out) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                mouseDown_)
                return;
            // A finger may already be pointer 0; the mouse then waits for it.
            if (FreePointerId() != 0)
                return;
            // Set only once the press is accepted, so the motion and release of a refused press
            // are dropped as well.
            mouseDown_ = true;
            mousePosition_ =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            out.push_back({Kind::Down, mousePosition_, 0});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                return;
            mousePosition_ =
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            out.push_back({Kind::Move, mousePosition_, 0});
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                return;
            mouseDown_ = false;
            mousePosition_ =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            out.push_back({Kind::Up, mousePosition_, 0});
            return;
        case SDL_FINGERDOWN: {
            // A second down for a finger already held would otherwise overwrite its entry and
            // could change its pointer id in mid-drag.
            if (fingers_.count(event.tfinger.fingerId))
                return;
            // The id is picked before the finger enters the map; a held mouse keeps 0, so the
            // finger then gets 1 or more.
            Finger f{FreePointerId(), FromNormalized(event.tfinger.x, event.tfinger.y)};
            fingers_[event.tfinger.fingerId] = f;
            out.push_back({Kind::Down, f.position, f.pointerId});
            return;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(event.tfinger.fingerId);
            if (it == fingers_.end())
                return;
            it->second.position = FromNormalized(event.tfinger.x, event.tfinger.y);
            out.push_back({Kind::Move, it->second.position, it->second.pointerId});
            return;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(event.tfinger.fingerId);
            if (it == fingers_.end())
                return;
            // The event is built before the erase, which invalidates the iterator; after it the
            // pointer id is free again.
            out.push_back({Kind::Up, FromNormalized(event.tfinger.x, event.tfinger.y), it->second.pointerId});
            fingers_.erase(it);
            return;
        }
        default:
            return;
    }
}

// State is cleared along with the Up events, so a real release that arrives later finds nothing
// held and sends no second Up.
void PointerInput::ReleaseAll(std::vector<PointerEvent>& out) {
    if (mouseDown_) {
        mouseDown_ = false;
        out.push_back({PointerEvent::Kind::Up, mousePosition_, 0});
    }
    for (const auto& [id, finger] : fingers_)
        out.push_back({PointerEvent::Kind::Up, finger.position, finger.pointerId});
    fingers_.clear();
}

}  // namespace velmora::desktop
