/*
 * Converts swipe directions to and from their names; matching is exact and case-sensitive, and an
 * unknown name gives nullopt.
 */
#include "level/tutorial_data.h"

namespace velmora {

std::optional<SwipeDirection> SwipeDirectionFromName(std::string_view name) {
    if (name == "Left")
        return SwipeDirection::Left;
    if (name == "Top")
        return SwipeDirection::Top;
    if (name == "Right")
        return SwipeDirection::Right;
    // Both spellings give Down, yet SwipeDirectionName writes "Down", so "Bottom" does not survive
    // a round trip.
    if (name == "Down" || name == "Bottom")
        return SwipeDirection::Down;
    return std::nullopt;
}

std::string_view SwipeDirectionName(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left:
            return "Left";
        case SwipeDirection::Top:
            return "Top";
        case SwipeDirection::Right:
            return "Right";
        case SwipeDirection::Down:
            return "Down";
    }
    return "?";
}

}  // namespace velmora
