#pragma once
// Small builders for the screen-space UI of the game scene: canvases laid out
// for the 1080 x 1920 portrait reference, rectangles, images, texts and buttons.

#include <functional>
#include <string>

#include "platform/core/math.h"

namespace velmora {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Runtime;
class Text;
}  // namespace velmora

namespace velmora::content::ui {

inline constexpr Color kPanelColor{0.12f, 0.14f, 0.2f, 0.94f};
inline constexpr Color kBackdropColor{0, 0, 0, 0.55f};
inline constexpr Color kButtonColor{0.98f, 0.72f, 0.15f, 1};
inline constexpr Color kTextColor{1, 1, 1, 1};

// Where a rectangle hangs in its parent: anchors, pivot, anchored position, size.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};

    static Place Centre(Vec2 position, Vec2 size) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
    }
    static Place Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
};

// A root screen-space canvas with its scaler.
Canvas& MakeCanvas(Runtime& runtime, const std::string& name, int sortingOrder);
GameObject& MakeRect(GameObject& parent, const std::string& name, const Place& place);
Image& MakeImage(GameObject& parent, const std::string& name, const Place& place, Color color);
Text& MakeText(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
               int fontSize);
// A button named `name` with a label; `onClick` runs on every click.
Button& MakeButton(GameObject& parent, const std::string& name, const Place& place, const std::string& label,
                   std::function<void()> onClick);
// A panel that catches every press on the screen behind it, with a box in the middle.
GameObject& MakeDialog(GameObject& parent, const std::string& title, Vec2 boxSize);

}  // namespace velmora::content::ui
