/*
 * Keeps the coin balance in the preference store, with no copy in memory, and reports changes to
 * one listener shared by the whole process.
 */
#include "level/coin_balance.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "level/stored_keys.h"
#include "platform/store/preference_store.h"

namespace velmora {

namespace {

CoinBalance::Listener& TheListener() {
    static CoinBalance::Listener listener;
    return listener;
}

}  // namespace

int CoinBalance::Get() {
    return PreferenceStore::Current().GetInt(StoredKeys::kTotalCash);
}

int CoinBalance::Add(int64_t amount, std::string_view what) {
    PreferenceStore& prefs = PreferenceStore::Current();
    const int64_t sum = static_cast<int64_t>(prefs.GetInt(StoredKeys::kTotalCash)) + amount;
    const int balance = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    prefs.SetInt(StoredKeys::kTotalCash, balance);
    // Called after the store is written, so Get already returns the new balance. It hears the
    // amount asked, even where the clamp cut it short.
    if (TheListener())
        TheListener()(what, amount);
    return balance;
}

void CoinBalance::SetListener(Listener listener) {
    TheListener() = std::move(listener);
}

}  // namespace velmora
