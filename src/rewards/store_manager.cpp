/*
 * Shows and sells two rows of items, with the preference store holding what is unlocked and
 * selected. Both rows run through the same CheckLocking and Purchase, told apart by a Row of
 * buttons, keys and a select method. Purchase judges an item locked by its visible lock icon and
 * not by the stored flag, so Start must first have brought the icons in line with the store.
 */
#include "rewards/store_manager.h"

#include <string>

#include "level/coin_balance.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/statics.h"
#include "platform/core/transform.h"
#include "platform/store/preference_store.h"

namespace velmora {

store_Manager* store_Manager::instance = nullptr;

namespace {

// Clears the static pointer when the scene unloads, so that it does not outlast the object it
// names.
const bool kStatics = Statics::OnSceneUnload([] { store_Manager::instance = nullptr; });

PreferenceStore& Prefs() {
    return PreferenceStore::Current();
}

// Gives null for a missing button or too few children; Show then does nothing and Shown answers
// false.
GameObject* Child(GameObject* button, int index) {
    if (!button || button->transform().childCount() <= index)
        return nullptr;
    return &button->transform().GetChild(index)->gameObject();
}

void Show(GameObject* button, int child, bool shown) {
    if (GameObject* c = Child(button, child))
        c->SetActive(shown);
}

bool Shown(GameObject* button, int child) {
    GameObject* c = Child(button, child);
    return c && c->activeSelf();
}

constexpr int kLock = 0;
constexpr int kPrice = 1;
constexpr int kSelected = 2;

std::string UnlockedKey(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

bool ValidIndex(int index) {
    return index >= 0 && index < store_Manager::kButtons;
}

}  // namespace

void store_Manager::Awake() {
    instance = this;
}

void store_Manager::Start() {
    check_Locking_character();
    check_Locking_Smoke();
}

// The row refers to the member array itself, so changes to the buttons are seen without copying.
store_Manager::Row store_Manager::SmokeRow() {
    return {smoke_Btns, StoredKeys::kSmokeIndex, StoredKeys::kSmokeUnlockedPrefix, &store_Manager::add_Smoke};
}

store_Manager::Row store_Manager::CharacterRow() {
    return {character_Btn, StoredKeys::kCharcterIndex, StoredKeys::kCharacterUnlockedPrefix,
            &store_Manager::add_Character};
}

void store_Manager::check_Locking_Smoke() {
    CheckLocking(SmokeRow());
}

void store_Manager::check_Locking_character() {
    CheckLocking(CharacterRow());
}

// Starts the lock loop at 1, leaving button 0's lock and price as the scene has them. Only a
// stored value of 1 counts as unlocked.
void store_Manager::CheckLocking(const Row& row) {
    const int selected = Prefs().GetInt(row.indexKey);
    for (int i = 0; i < kButtons; ++i)
        Show(row.buttons[i], kSelected, i == selected);
    for (int i = 1; i < kButtons; ++i) {
        const bool locked = Prefs().GetInt(UnlockedKey(row.unlockedPrefix, i)) != 1;
        Show(row.buttons[i], kLock, locked);
        Show(row.buttons[i], kPrice, locked);
    }
}

void store_Manager::check_Price(int index) {
    Purchase(SmokeRow(), index);
}

void store_Manager::check_Character_Price(int index) {
    Purchase(CharacterRow(), index);
}

// Has three outcomes: a locked item that can be paid for is bought and selected, an unlocked one
// is just selected, and a locked one that costs too much opens the panel. item_Price must already
// hold this item's price; with 500 coins and a price of 300, 200 remain.
void store_Manager::Purchase(const Row& row, int index) {
    if (!ValidIndex(index))
        return;
    GameObject* button = row.buttons[index];
    const int previous = Prefs().GetInt(row.indexKey);
    // A stored selection outside the row yields null here, so no marker is cleared and no array
    // bound is crossed.
    GameObject* previousButton = ValidIndex(previous) ? row.buttons[previous] : nullptr;
    const bool locked = Shown(button, kLock);
    const int balance = Prefs().GetInt(StoredKeys::kTotalCash);
    if (locked && balance >= item_Price) {
        // The old marker goes off before the new one comes on. In the other order, an item that
        // was already the selected one would end up unmarked.
        Show(previousButton, kSelected, false);
        Show(button, kLock, false);
        Show(button, kPrice, false);
        Show(button, kSelected, true);
        Prefs().SetInt(row.indexKey, index);
        // Widened before the minus sign, so the negation cannot overflow an int.
        CoinBalance::Add(-static_cast<int64_t>(item_Price), "purchase");
        Prefs().SetInt(UnlockedKey(row.unlockedPrefix, index), 1);
        (this->*row.select)(index);
        // Coins spent are kept at once, with what they bought.
        Prefs().Save();
    } else if (!locked) {
        Show(previousButton, kSelected, false);
        Show(button, kSelected, true);
        Prefs().SetInt(row.indexKey, index);
        (this->*row.select)(index);
    } else {
        // CheckLocking reads 0 as locked; the current selection stays as it was.
        Prefs().SetInt(UnlockedKey(row.unlockedPrefix, index), 0);
        if (not_Enough_Coins_Pannel)
            not_Enough_Coins_Pannel->SetActive(true);
    }
}

void store_Manager::add_Smoke(int index) {
    Prefs().SetInt(StoredKeys::kDustColour, index);
}

void store_Manager::add_Character(int index) {
    Prefs().SetInt(StoredKeys::kCharacter, index);
}

}  // namespace velmora
