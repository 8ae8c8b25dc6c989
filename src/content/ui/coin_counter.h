#pragma once
// The coin counter's number: it shows the stored coin balance and, when coins
// are added, counts up to the new balance instead of jumping, with a small pop
// of the counter. Spent coins show at once. It writes its text after the
// screen's own per-frame refresh, so the count is what the player sees.

#include "platform/core/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace velmora {
class Text;
class Transform;
}  // namespace velmora

namespace velmora::content::ui {

class CoinCounter : public Behaviour {
  public:
    static constexpr float kCountTime = 0.8f;
    static constexpr float kPopScale = 1.15f;

    Text* number = nullptr;
    // Popped while the count runs; the counter's plate.
    Transform* pop = nullptr;

    // The number now on show.
    int shown() const { return static_cast<int>(shown_ + 0.5); }

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    int Balance() const;

    double shown_ = 0;
    int target_ = 0;
    TweenHandle count_;
};

}  // namespace velmora::content::ui
