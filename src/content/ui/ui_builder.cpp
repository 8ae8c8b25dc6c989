/*
 * Creates the plain objects that styled widgets are built on. MakeRect hangs a new object under
 * its parent and copies the Place into its rectangle; MakeImage and MakeText add one component to
 * such an object and return it, so callers style the result afterwards.
 */
#include "content/ui/ui_builder.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace velmora::content::ui {

Canvas& MakeCanvas(Runtime& runtime, const std::string& name, int sortingOrder) {
    GameObject& object = *runtime.CreateObject(name);
    EnsureRectTransform(object);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    object.AddComponent<CanvasScaler>().screenMatchMode = ScreenMatchMode::Expand;
    return canvas;
}

GameObject& MakeRect(GameObject& parent, const std::string& name, const Place& place) {
    GameObject& object = *parent.runtime().CreateObject(name, &parent.transform());
    RectTransform& rect = EnsureRectTransform(object);
    // With the two anchors equal, sizeDelta is the size itself. With stretched anchors it is added
    // to the span between them, so zero fills that span and a negative value leaves a margin.
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
    return object;
}

Image& MakeImage(GameObject& parent, const std::string& name, const Place& place, Color color) {
    Image& image = MakeRect(parent, name, place).AddComponent<Image>();
    image.color = color;
    return image;
}

Text& MakeText(GameObject& parent, const std::string& name, const Place& place, const std::string& value,
               int fontSize) {
    Text& text = MakeRect(parent, name, place).AddComponent<Text>();
    text.text = value;
    text.fontSize = fontSize;
    // Labels never take presses from the control under them.
    text.raycastTarget = false;
    return text;
}

}  // namespace velmora::content::ui
