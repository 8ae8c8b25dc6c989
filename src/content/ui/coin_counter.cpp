#include "content/ui/coin_counter.h"

#include <string>

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace velmora::content::ui {

int CoinCounter::Balance() const {
    return PreferenceStore::HasCurrent() ? PreferenceStore::Current().GetInt(StoredKeys::kTotalCash) : 0;
}

void CoinCounter::OnEnable() {
    // A counter coming into view shows the balance as it is.
    count_.Kill();
    target_ = Balance();
    shown_ = target_;
}

void CoinCounter::LateUpdate() {
    const int balance = Balance();
    if (balance < target_) {
        // Spent, or set back: no count down.
        count_.Kill();
        shown_ = balance;
    } else if (balance > target_) {
        count_.Kill();
        const double from = shown_;
        // Owned by the number: the pop below clears the plate's own tweens.
        count_ = Tween::Float(number ? number->gameObject() : gameObject(), 0, 1, kCountTime,
                              [this, from, balance](float t) {
                                  shown_ = from + (balance - from) * static_cast<double>(t);
                              })
                     .SetEase(Ease::QuadOut);
        if (pop) {
            Transform* plate = pop;
            Tween::KillAll(*plate);
            Tween::Scale(*plate, Vec3(kPopScale, kPopScale, 1), 0.1f)
                .SetEase(Ease::QuadOut)
                .OnComplete([plate] { Tween::Scale(*plate, Vec3(1), 0.3f).SetEase(Ease::BackOut); });
        }
    }
    target_ = balance;
    if (number)
        number->text = std::to_string(shown());
}

}  // namespace velmora::content::ui
