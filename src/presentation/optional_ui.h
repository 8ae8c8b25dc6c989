#pragma once
// Switches for the scene objects a screen is given: any of them may be left
// unset by a scene that has no such control, and is then skipped.

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace velmora {

inline void SetActive(GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

inline void SetInteractable(Button* button, bool interactable) {
    if (button)
        button->interactable = interactable;
}

inline void SetText(Text* text, const std::string& value) {
    if (text)
        text->text = value;
}

}  // namespace velmora
