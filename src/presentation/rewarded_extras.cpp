// The in-game screen's shield power-up and rewarded extras: the 13-second
// pedestrian shield, the gift of coins and the doubled coins of a won level,
// each bought with a rewarded video (the shield also with a spare one), and
// the badges that say which of them cost a video.

#include <string>

#include "ads/all_ads_manager.h"
#include "level/coin_balance.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/game_ui_controller.h"
#include "presentation/optional_ui.h"
#include "traffic/ping_pong_movement.h"

namespace velmora {
namespace {

PreferenceStore& Prefs() {
    return PreferenceStore::Current();
}

// Every pedestrian on show takes the shield's state, not only the one that
// started last: a group walks several of them.
void SwitchPedestrianShield() {
    for (PingPongMovement* pedestrian : FindObjectsOfType<PingPongMovement>())
        pedestrian->EnableCollider();
}

}  // namespace

// Both buttons need the stored level to have reached kShieldLevel and no shield to be counting
// down: deactivate_Shield holds kShieldActivated at 1 from its first line until its countdown
// ends.
void GameUIController::ApplyShieldUnlockRule() {
    const bool unlocked = Prefs().GetInt(StoredKeys::kActiveLevel) >= kShieldLevel &&
                          Prefs().GetInt(StoredKeys::kShieldActivated) != 1;
    SetInteractable(shield_button, unlocked);
    SetInteractable(CharStore_button, unlocked);
}

void GameUIController::FixedUpdate() {
    // Read every step: keys kept as strings, so that a step allocates nothing.
    static const std::string shieldsKey = StoredKeys::kExtraShields;
    static const std::string removalsKey = StoredKeys::kExtraRemoveHurdles;
    // The counts are polled, so a spare earned or spent anywhere shows at the next fixed step
    // without anyone calling this class. A count of 3 shows the number 3 and hides the video
    // badge; zero or less does the reverse.
    const int shields = Prefs().GetInt(shieldsKey);
    if (shields <= 0) {
        SetActive(shield_numbers, false);
        SetActive(shield_ADSBTN, true);
    } else {
        SetActive(shield_numbers, true);
        SetText(shield_Text, std::to_string(shields));
        SetActive(shield_ADSBTN, false);
    }
    const int removals = Prefs().GetInt(removalsKey);
    if (removals <= 0) {
        SetActive(hurdle_number_btn, false);
        SetActive(hurdle_ADS_btn, true);
    } else {
        SetActive(hurdle_number_btn, true);
        SetText(hurdle_number_txt, std::to_string(removals));
        SetActive(hurdle_ADS_btn, false);
    }
}

// ---------------------------------------------------------------------------
// The shield.

void GameUIController::shield_Active() {
    // A spare shield starts at once, while without one the shield starts only from the video's
    // reward callback. With no ads manager the second path ends without a shield.
    const int shields = Prefs().GetInt(StoredKeys::kExtraShields);
    if (shields <= 0) {
        SetActive(shield_numbers, false);
        // The reward may arrive after this screen is gone, so the callback carries the object's
        // alive token and checks it before it touches `this`.
        if (All_AdsManager::Instance)
            All_AdsManager::Instance->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
                if (!alive.expired())
                    RewardedAD_ShieldGamePlay();
            });
        Log::Info("Sheild Activated.2");
        return;
    }
    // The count is at least 1 here, so the stored value never drops below zero.
    Prefs().SetInt(StoredKeys::kExtraShields, shields - 1);
    SetText(shield_Text, std::to_string(shields - 1));
    StartRoutine(deactivate_Shield());
    SwitchPedestrianShield();
    Log::Info("Sheild Activated.1");
}

void GameUIController::RewardedAD_ShieldGamePlay() {
    StartRoutine(deactivate_Shield());
}

// Uses the same start time as the countdown in deactivate_Shield, so the two agree. With 13
// seconds and a start at 100, time 104 gives 9. The clamp covers the moment when time is up but
// the routine has not yet resumed: at 113.2 the difference is -0.2 and the result 0.
float GameUIController::ShieldSecondsLeft() const {
    if (!shieldRunning_)
        return 0;
    const float left = kShieldSeconds - static_cast<float>(GameTime().time() - shieldStart_);
    return left > 0 ? left : 0;
}

// Runs the shield's whole life, not just its end: switches it on, drains the filler frame by
// frame, then switches it off. Both ways of getting a shield lead here.
Routine GameUIController::deactivate_Shield() {
    // EnableCollider is given no argument, so the flag is written before the pedestrians are
    // switched, both here and at the end.
    Prefs().SetInt(StoredKeys::kShieldActivated, 1);
    SetActive(shield_filler, true);
    SetInteractable(shield_button, false);
    SwitchPedestrianShield();
    Image* fill = shield_filler ? shield_filler->GetComponent<Image>() : nullptr;
    shieldStart_ = GameTime().time();
    shieldRunning_ = true;
    Log::Info("Sheild active call.");
    while (kShieldSeconds > GameTime().time() - shieldStart_) {
        // The fill comes from the elapsed time rather than a sum of steps, so uneven frames add no
        // drift. With 13 seconds, 3.25 seconds in gives 1 - 0.25 = 0.75.
        if (fill)
            fill->SetFillAmount(1.0f - static_cast<float>(GameTime().time() - shieldStart_) / kShieldSeconds);
        co_await NextFrame{};
    }
    Log::Info("Sheild active call after.");
    shieldRunning_ = false;
    Prefs().SetInt(StoredKeys::kShieldActivated, 0);
    SetActive(shield_filler, false);
    SetInteractable(shield_button, true);
    SwitchPedestrianShield();
}

// ---------------------------------------------------------------------------
// The gift and the doubled coins.

void GameUIController::run_rewaded_Gameplay() {
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
            if (!alive.expired())
                RewardedADGift_GamePlay();
        });
}

void GameUIController::RewardedADGift_GamePlay() {
    // The popup runs as its own routine, so the coins are added without waiting for it to close.
    StartRoutine(display_Rewarded_Pannel());
    CoinBalance::Add(kGiftCoins, "gift");
}

Routine GameUIController::display_Rewarded_Pannel() {
    SetActive(rewarded_GamePlay, true);
    co_await WaitSeconds{kGiftPopupSeconds};
    SetActive(rewarded_GamePlay, false);
}

void GameUIController::DoublelevelCashFunction() {
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
            if (!alive.expired())
                Adcallback();
        });
}

void GameUIController::Adcallback() {
    // The old amount is kept first because levelCashSaved is overwritten before the balance is
    // changed. Only the extra half is added: with 50 saved, the label and the saved amount become
    // 100 and the balance grows by 50.
    const int levelCash = levelCashSaved;
    SetText(_LevelCoins, std::to_string(2 * levelCash));
    levelCashSaved = 2 * levelCash;
    CoinBalance::Add(levelCash, "double level coins");
}

}  // namespace velmora
