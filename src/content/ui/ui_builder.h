#pragma once
// Small builders for the screen-space UI: canvases laid out for the 1080 x 1920
// portrait reference, rectangles, plain images and texts. The styled pieces
// screens are made of are in ui_kit.h.

#include <string>

#include "platform/core/math.h"

namespace velmora {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Runtime;
class Text;
}  // namespace velmora

namespace velmora::content::ui {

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

// A root screen-space canvas with its scaler. The whole reference rectangle
// stays on any screen (Expand): in landscape the canvas matches the height and
// the room beside it goes to the corners' anchors.
Canvas& MakeCanvas(Runtime& runtime, const std::string& name, int sortingOrder);
GameObject& MakeRect(GameObject& parent, const std::string& name, const Place& place);
Image& MakeImage(GameObject& parent, const std::string& name, const Place& place, Color color);
Text& MakeText(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
               int fontSize);

}  // namespace velmora::content::ui
