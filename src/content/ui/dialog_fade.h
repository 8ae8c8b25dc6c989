#pragma once
// A dialog that fades in with its panel popping up to size, each time its
// canvas is switched on or its object shown, instead of cutting in. It is
// only the look: the dialog takes presses from its first frame, and hiding
// stays at once, as the screens' rules switch canvases.

#include "platform/core/behaviour.h"

namespace velmora {
class Canvas;
class CanvasGroup;
class Transform;
}  // namespace velmora

namespace velmora::content::ui {

class DialogFade : public Behaviour {
  public:
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kPopTime = 0.3f;
    static constexpr float kPopFrom = 0.88f;

    CanvasGroup* group = nullptr;
    Transform* panel = nullptr;

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    bool CanvasShown() const;
    void Play();

    bool shown_ = false;
};

}  // namespace velmora::content::ui
