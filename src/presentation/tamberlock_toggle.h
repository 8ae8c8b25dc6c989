#pragma once
// A two-picture on/off control: a click flips it while interactable. Every
// click fires onValueChange once; a change from code fires it only when
// clickOnly is false. The pictures are icon glyphs shown on `image`.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_event.h"

namespace velmora {

class Image;

using TamberlockToggleEvent = UiEvent<bool>;

class TamberlockToggle : public Behaviour, public IPointerClickHandler {
  public:
    bool value = false;
    bool interactable = true;
    std::string trueSprite;
    std::string falseSprite;
    bool clickOnly = false;
    TamberlockToggleEvent onValueChange;
    Image* image = nullptr;

    bool Value() const { return value; }
    void SetValue(bool v);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }

    void OnPointerClick(const PointerEventData& eventData) override;

  protected:
    void Start() override;

  private:
    void ShowSprite();
};

}  // namespace velmora
