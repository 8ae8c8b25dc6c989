/*
 * Runs the store screen: a frame canvas, one canvas and tab per page, and the markers on the skin
 * cards. OpenStore reaches the scene's instance, and Open enables the frame, picks the page and
 * refreshes the cards. The frame's enabled state is the only record of being open, and both
 * ShowPage and Update follow it. Purchases go through SkinStore, which gets the balance and a
 * callback that spends the coins.
 */
#include "presentation/store_ui_controller.h"

#include "level/coin_balance.h"
#include "level/game_controller.h"
#include "level/skin_products.h"
#include "platform/core/game_object.h"
#include "platform/core/statics.h"
#include "platform/core/transform.h"
#include "platform/kit/skin_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "presentation/menu_manager.h"
#include "presentation/ui_audio.h"

namespace velmora {

StoreUIController* StoreUIController::instance = nullptr;

namespace {

// The static pointer outlives the scene, so it is cleared on unload and OpenStore then does
// nothing until another store wakes.
const bool kStatics = Statics::OnSceneUnload([] { StoreUIController::instance = nullptr; });

constexpr int kLock = 0;
constexpr int kPrice = 1;
constexpr int kSelected = 2;

void Show(GameObject* card, int child, bool shown) {
    // A card with too few children just goes without that marker; GetChild is not reached with an
    // index past the end.
    if (card && card->transform().childCount() > child)
        card->transform().GetChild(child)->gameObject().SetActive(shown);
}

// The skin the game plays with, else the store's selection.
int InUseId(StoreProductType type) {
    if (type == StoreProductType::CharacterSkin && GameController::characterSkinProduct)
        return GameController::characterSkinProduct->id;
    if (type == StoreProductType::EnvironmentSkin && GameController::environmentSkinProduct)
        return GameController::environmentSkinProduct->id;
    return SkinStore::HasInstance() ? SkinStore::Instance().GetSelectedId(type) : SkinStore::kNoProduct;
}

}  // namespace

void StoreUIController::Awake() {
    instance = this;
}

void StoreUIController::Update() {
    // The menu may hide the store's frame by itself (hiding all its screens): the pages go with it.
    if (isOpen())
        return;
    // Only canvases still enabled are touched, so a closed store changes nothing on later frames.
    for (Canvas* canvas : pages)
        if (canvas && canvas->enabled())
            canvas->SetEnabled(false);
}

void StoreUIController::OpenStore(Page page, bool fromGame) {
    if (instance)
        instance->Open(page, fromGame);
}

void StoreUIController::Open(Page page, bool fromGame) {
    fromGame_ = fromGame;
    // In play the store is the character store: skins, which rebuild the board, are
    // chosen from the menu, where the board stands still.
    for (Page skins : {Page::Cars, Page::Lots})
        if (Button* tab = tabs[static_cast<int>(skins)])
            tab->gameObject().SetActive(!fromGame);
    // The tabs are hidden above, but a caller can still ask for a skin page directly, so the
    // request is turned to People.
    if (fromGame && (page == Page::Cars || page == Page::Lots))
        page = Page::People;
    // The frame must be enabled before ShowPage, which shows a page only while isOpen() is true.
    if (storeCanvas)
        storeCanvas->SetEnabled(true);
    if (notEnoughCoins)
        notEnoughCoins->SetActive(false);
    ShowPage(page);
    Refresh();
}

void StoreUIController::ShowPage(Page page) {
    // The page is remembered even when the store is closed; in that case no page canvas is
    // enabled.
    page_ = page;
    for (int i = 0; i < kPages; ++i) {
        if (pages[i])
            pages[i]->SetEnabled(isOpen() && i == static_cast<int>(page));
        // The tab of the page on show is the one that cannot be pressed.
        if (tabs[i])
            tabs[i]->interactable = i != static_cast<int>(page);
    }
}

void StoreUIController::BuyOrSelect(StoreProduct& product) {
    UiAudio::PlayButtonAudio();
    if (!SkinStore::HasInstance())
        return;
    const int balance = CoinBalance::Get();
    // The store decides whether this is a purchase or a selection and calls back with the price to
    // be paid, so no coins are taken here directly.
    const auto result = SkinStore::Instance().BuyOrSelect(
        product, balance, [](int price) { GameController::SpendCoins(price, "purchase"); });
    if (result == SkinStore::PurchaseResult::NotEnoughCoins && notEnoughCoins)
        notEnoughCoins->SetActive(true);
    // Runs whatever the result, so that the locks and the selected marker match the store after a
    // purchase, a selection or a refusal.
    Refresh();
}

void StoreUIController::Refresh() {
    for (const SkinCard& c : skinCards) {
        if (!c.product)
            continue;
        // Without a store nothing counts as locked, so the lock and price are hidden.
        const bool locked = SkinStore::HasInstance() && !SkinStore::Instance().IsUnlocked(*c.product);
        Show(c.card, kLock, locked);
        Show(c.card, kPrice, locked);
        // InUseId asks the game controller first and the store's selection second, so the marker
        // follows the skin in play if the two differ.
        Show(c.card, kSelected, c.product->id == InUseId(c.product->type));
    }
}

void StoreUIController::CloseStore() {
    if (notEnoughCoins)
        notEnoughCoins->SetActive(false);
    if (storeCanvas)
        storeCanvas->SetEnabled(false);
    for (Canvas* canvas : pages)
        if (canvas)
            canvas->SetEnabled(false);
    MenuManager* menu = MenuManager::instance;
    if (!menu)
        return;
    // fromGame_ was set by the last Open and picks the menu call that leads back to where the
    // player came from.
    if (fromGame_)
        menu->close_Shop();
    else
        menu->CloseShopCanvas();
}

void StoreUIController::CloseNotEnoughCoins() {
    UiAudio::PlayButtonAudio();
    if (notEnoughCoins)
        notEnoughCoins->SetActive(false);
}

bool StoreUIController::isOpen() const {
    return storeCanvas && storeCanvas->enabled();
}

std::optional<std::string> StoreUIController::VisiblePage() const {
    // page_ keeps its value after closing, so the open check is what stops a stale name from being
    // returned.
    if (!isOpen())
        return std::nullopt;
    return kPageNames[static_cast<int>(page_)];
}

}  // namespace velmora
