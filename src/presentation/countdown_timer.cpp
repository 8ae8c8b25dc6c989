/*
 * Runs a removal from the button click to the return of the board. StartCountdown reaches
 * after_hide_hurdle directly or through the ad's reward; that sets `isCounting`, which lets Update
 * count down and finally call ResetCountdown. ResetCompletly ends a count from outside. The
 * scene's timer is kept in a file-level pointer, set in Awake and cleared when the object or the
 * scene goes.
 */
#include "presentation/countdown_timer.h"

#include <cmath>
#include <string>

#include "ads/all_ads_manager.h"
#include "level/level_controller.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/game_ui_controller.h"
#include "presentation/optional_ui.h"

namespace velmora {
namespace {

PreferenceStore& Prefs() {
    return PreferenceStore::Current();
}

CountdownTimer* current = nullptr;

const bool kStaticsRegistered = Statics::OnSceneUnload([] { current = nullptr; });

}  // namespace

CountdownTimer* CountdownTimer::InScene() {
    // An inactive timer stays registered but is reported as absent.
    return current && current->gameObject().activeInHierarchy() ? current : nullptr;
}

void CountdownTimer::Awake() {
    current = this;
}

void CountdownTimer::OnDestroy() {
    // Another timer may have registered since; its entry must survive this one's end.
    if (current == this)
        current = nullptr;
}

void CountdownTimer::Start() {
    if (startButton)
        startButton->onClick.AddListener([this] { StartCountdown(); });
}

void CountdownTimer::StartCountdown() {
    Prefs().SetInt(StoredKeys::kIsGameOver, 0);
    if (Prefs().GetInt(StoredKeys::kHurdlesCount) == 1) {
        after_hide_hurdle();
        return;
    }
    // The reward can arrive after this object is destroyed, so the callback checks the token
    // before it touches `this`. Without an ads manager no removal starts.
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
            if (!alive.expired())
                after_hide_hurdle();
        });
}

void CountdownTimer::after_hide_hurdle() {
    isCounting = true;
    SetActive(peopleParent, false);
    LevelController::HideAllObstacles();
    SetButtonsInteractable(false);
    SetInteractable(shield_button, false);
}

void CountdownTimer::Update() {
    if (!isCounting)
        return;
    countdownTime -= GameTime().deltaTime();
    // Rounding up shows 5 for 4.2 and 1 for 0.3, so 0 isn't shown while time is left.
    if (timerText)
        timerText->text = std::to_string(static_cast<int>(std::ceil(countdownTime)));
    if (countdownTime <= 0) {
        ResetCountdown();
        if (timerText)
            timerText->text = kIdleLabel;
    }
}

void CountdownTimer::ResetCountdown() {
    if (timerText)
        timerText->text = kIdleLabel;
    countdownTime = kRemovalSeconds;
    isCounting = false;
    LevelController::AgainShowAllObstacles();
    SetButtonsInteractable(true);
    // The shield button isn't simply unlocked like the others: it comes back only from the
    // shield's level on, and only while the shield isn't already activated.
    SetInteractable(shield_button,
                    Prefs().GetInt(StoredKeys::kActiveLevel) >= GameUIController::kShieldLevel &&
                        Prefs().GetInt(StoredKeys::kShieldActivated) != 1);
    SetActive(peopleParent, true);
}

void CountdownTimer::ResetCompletly() {
    if (timerText)
        timerText->text = kIdleLabel;
    countdownTime = kRemovalSeconds;
    isCounting = false;
    SetButtonsInteractable(true);
}

void CountdownTimer::HideButtons() {
    // Activating this object is what blocks the buttons; ShowButtons deactivates it again.
    SetActive(ButtonsTrigger, !GameUIController::isLevelFail);
}

void CountdownTimer::ShowButtons() {
    SetActive(ButtonsTrigger, false);
}

void CountdownTimer::SetButtonsInteractable(bool interactable) {
    SetInteractable(replay, interactable);
    SetInteractable(startButton, interactable);
    SetInteractable(setting, interactable);
    SetInteractable(pause, interactable);
    SetInteractable(skip, interactable);
}

}  // namespace velmora
