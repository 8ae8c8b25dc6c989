/*
 * Turns the wheel's result into coins and a popup. Start registers OnSector with the wheel, Spin
 * locks the button and starts the run, and the run's end calls OnSector, which pays and schedules
 * the popup. OkWin closes it and unlocks the button for the next spin.
 */
#include "rewards/wheel_manager.h"

#include "level/coin_balance.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "platform/store/preference_store.h"
#include "presentation/optional_ui.h"

namespace velmora {

int WheelManager::SectorCoins(int sector) {
    switch (sector) {
        case 2:
            return 500;
        case 5:
        case 7:
            return 200;
        case 8:
            return 300;
        case 1:
        case 3:
        case 4:
        case 6:
            return 100;
        default:
            return 0;
    }
}

void WheelManager::Start() {
    money = 0;
    UpdateText();
    wheel.go = _Spinner;
    // The wheel is a member, so this receiver lives no longer than the object it captures.
    wheel.AddCallback([this](int sector) { OnSector(sector); });
}

void WheelManager::Spin() {
    // The button is locked while the wheel turns; a call from elsewhere must not start a second run.
    if (spinning())
        return;
    SetInteractable(spin, false);
    run_ = StartRoutine(wheel.StartNewRun());
    UpdateText();
}

bool WheelManager::spinning() const {
    return IsRunning(run_);
}

void WheelManager::UpdateText() {
    SetText(text, std::to_string(money));
}

void WheelManager::OnSector(int sector) {
    const int amount = SectorCoins(sector);
    if (amount > 0) {
        money = SaturatingAdd(money, amount);
        SetText(winT, std::to_string(amount));
        // The main balance goes through CoinBalance; a different key is updated directly in the
        // store, with a sum that stops at the int limit instead of wrapping.
        if (totalcashStr == StoredKeys::kTotalCash) {
            CoinBalance::Add(amount, "wheel");
        } else {
            PreferenceStore& prefs = PreferenceStore::Current();
            prefs.SetInt(totalcashStr, SaturatingAdd(prefs.GetInt(totalcashStr), amount));
        }
        UpdateText();
    }
    // Scheduled even when the sector pays nothing, since OkWin, reached from the popup, is what
    // unlocks the spin button.
    Invoke("show_popup", kPopupDelay, [this] { show_popup(); });
}

void WheelManager::show_popup() {
    SetActive(win, true);
}

void WheelManager::OkWin() {
    SetActive(win, false);
    SetInteractable(spin, true);
}

}  // namespace velmora
