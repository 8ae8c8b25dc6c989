#include "rewards/coinsadd.h"

#include <string>

#include "ads/all_ads_manager.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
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

int Credit(int amount) {
    const int balance = SaturatingAdd(Prefs().GetInt(StoredKeys::kTotalCash), amount);
    Prefs().SetInt(StoredKeys::kTotalCash, balance);
    return balance;
}

}  // namespace

void Coinsadd::Start() {
    instance = this;
    currentCoins = Prefs().GetInt(StoredKeys::kTotalCash);
    Show();
}

void Coinsadd::WatchAd() {
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
            if (!alive.expired())
                _CoinsCallback();
        });
    Log::Info("coins");
}

void Coinsadd::_CoinsCallback() {
    currentCoins = Credit(kVideoCoins);
    Show();
}

void Coinsadd::AddCoins(int amount) {
    if (amount <= 0) {
        Log::Warning("Attempted to add non-positive amount of coins.");
        return;
    }
    currentCoins = Credit(amount);
    Show();
    Log::Info("Added " + std::to_string(amount) + " coins. Total coins: " + std::to_string(currentCoins));
}

void Coinsadd::Show() {
    if (_Coins)
        _Coins->text = std::to_string(currentCoins);
}

}  // namespace velmora
