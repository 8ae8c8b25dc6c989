#pragma once
// The coin store of exhaust smoke colours and pedestrian characters: nine
// buttons each, bought once with coins, then selectable for nothing. A
// button's child 0 is its lock icon, child 1 its price label and child 2 its
// selected marker; button 0 of each row is always unlocked.

#include <array>
#include <string>

#include "platform/core/behaviour.h"

namespace velmora {

class store_Manager : public Behaviour {
  public:
    static constexpr int kButtons = 9;

    static store_Manager* instance;

    std::array<GameObject*, kButtons> smoke_Btns{};
    std::array<GameObject*, kButtons> character_Btn{};
    // The price of the item about to be bought, set by its button first.
    int item_Price = 0;
    GameObject* not_Enough_Coins_Pannel = nullptr;

    void change_Dust(int price) { item_Price = price; }
    void check_Price(int index);
    void check_Character_Price(int index);
    void add_Smoke(int index);
    void add_Character(int index);
    void check_Locking_Smoke();
    void check_Locking_character();

  protected:
    void Awake() override;
    void Start() override;

  private:
    struct Row {
        std::array<GameObject*, kButtons>& buttons;
        const char* indexKey;
        const char* unlockedPrefix;
        void (store_Manager::*select)(int);
    };
    Row SmokeRow();
    Row CharacterRow();
    void CheckLocking(const Row& row);
    void Purchase(const Row& row, int index);
};

}  // namespace velmora
