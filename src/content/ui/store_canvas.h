#pragma once
// The store screen (the menu's ShopCanvas): car skins, lot skins, exhaust smoke
// and characters on four pages of cards, the balance with its top-up for a
// video, and a notice when the coins do not reach a price.

#include <array>

namespace velmora {
class Canvas;
class MenuManager;
class Runtime;
struct SkinCatalogue;
}  // namespace velmora

namespace velmora::content::ui {

// What the smoke colours and the characters cost, by button; the first of each is free.
inline constexpr std::array<int, 9> kSmokePrices = {0, 100, 150, 200, 250, 300, 400, 500, 600};
inline constexpr std::array<int, 9> kCharacterPrices = {0, 150, 200, 250, 300, 350, 400, 450, 500};

Canvas& BuildStoreScreen(Runtime& runtime, MenuManager& menu, const SkinCatalogue& skins, int sortingOrder);

}  // namespace velmora::content::ui
