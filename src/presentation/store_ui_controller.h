#pragma once
// The store screen: car skins, lot (environment) skins, exhaust smoke colours
// and pedestrian characters, a page each. A skin card unlocks through the
// game controller's SpendCoins once the balance covers its price, and selecting
// it applies the skin through the store's product-selected event; a card bought
// before is selected again for nothing. The smoke and character pages belong to
// the coin store (store_Manager). The screen opens from the menu's shop button
// and, with those two pages only, from the HUD's character-store button; closing
// it leads back there.
//
// A card's child 0 is its lock icon, child 1 its price label and child 2 its
// selected marker, as on the coin store's buttons.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;
class Button;
class StoreProduct;

class StoreUIController : public Behaviour {
  public:
    enum class Page { Cars = 0, Lots = 1, Smoke = 2, People = 3 };
    static constexpr int kPages = 4;
    static constexpr const char* kPageNames[kPages] = {"Cars", "Lots", "Smoke", "People"};

    struct SkinCard {
        StoreProduct* product = nullptr;
        GameObject* card = nullptr;
    };

    static StoreUIController* instance;

    Canvas* storeCanvas = nullptr;
    // Each page is a canvas of its own over the store's frame.
    std::array<Canvas*, kPages> pages{};
    std::array<Button*, kPages> tabs{};
    std::vector<SkinCard> skinCards;
    // The notice on a canvas of its own over the pages.
    GameObject* notEnoughCoins = nullptr;

    // Opens the screen of the scene's store on `page`; nothing without one.
    static void OpenStore(Page page = Page::Cars, bool fromGame = false);

    void Open(Page page, bool fromGame);
    void ShowPage(Page page);
    // A skin card's button.
    void BuyOrSelect(StoreProduct& product);
    // The close button: back to where the store was opened from.
    void CloseStore();
    void CloseNotEnoughCoins();
    // The locks, prices and selected markers of the skin cards.
    void Refresh();

    bool isOpen() const;
    Page page() const { return page_; }
    std::optional<std::string> VisiblePage() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    Page page_ = Page::Cars;
    bool fromGame_ = false;
};

}  // namespace velmora
