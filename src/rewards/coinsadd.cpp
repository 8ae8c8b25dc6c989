/*
 * Pays video coins and other screens' prizes through CoinBalance, then shows the total it returns.
 * Start has nothing to pay, so it reads the stored total instead; after that `currentCoins`
 * changes only with a payment made here.
 */
#include "rewards/coinsadd.h"

#include <string>

#include "ads/all_ads_manager.h"
#include "level/coin_balance.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"

namespace velmora {

Coinsadd* Coinsadd::instance = nullptr;

namespace {

const bool kStatics = Statics::OnSceneUnload([] { Coinsadd::instance = nullptr; });

PreferenceStore& Prefs() {
    return PreferenceStore::Current();
}

}  // namespace

void Coinsadd::Start() {
    instance = this;
    currentCoins = Prefs().GetInt(StoredKeys::kTotalCash);
    Show();
}

void Coinsadd::WatchAd() {
    // The video can outlast this object, so the callback tests the token before it touches `this`.
    // Without an ads manager no video is asked for and no coins are paid.
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
            if (!alive.expired())
                _CoinsCallback();
        });
    Log::Info("coins");
}

void Coinsadd::_CoinsCallback() {
    currentCoins = CoinBalance::Add(kVideoCoins, "store video coins");
    Show();
}

void Coinsadd::AddCoins(int amount) {
    // Amounts of 0 or less stop here, so a prize paid this way cannot lower the balance.
    if (amount <= 0) {
        Log::Warning("Attempted to add non-positive amount of coins.");
        return;
    }
    currentCoins = CoinBalance::Add(amount, "wheel coins");
    Show();
    Log::Info("Added " + std::to_string(amount) + " coins. Total coins: " + std::to_string(currentCoins));
}

void Coinsadd::Show() {
    if (_Coins)
        _Coins->text = std::to_string(currentCoins);
}

}  // namespace velmora
