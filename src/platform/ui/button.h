#pragma once
// A push button: clicks when a pointer is released over the button it was
// pressed on, on "submit", or from code, and only while interactable.

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace velmora {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    UiEvent<> onClick;

    // Runs onClick if the button is interactable; says whether it did. A
    // listener may destroy the button: nothing here touches it afterwards.
    bool Click();

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnSubmit() override;
};

}  // namespace velmora
