/*
 * Builds the store screen: a framed canvas with the coin balance, the tabs and the close button,
 * four page canvases one sorting order above it, and a notice two above. Car and lot cards hand
 * their product to the StoreUIController, while smoke and character cards hand a price and an
 * index to the store_Manager. The small helpers draw each card's picture from plain shapes, so no
 * image files are named here. Everything starts out of sight, and the caller gets the main canvas,
 * still disabled. The click handlers keep plain pointers to the scripts and products, which must
 * outlive the buttons.
 */
#include "content/ui/store_canvas.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/environment/environment_palettes.h"
#include "content/traffic/palettes.h"
#include "content/ui/ui_kit.h"
#include "level/skin_products.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/dust_colour_change.h"
#include "presentation/menu_manager.h"
#include "presentation/store_ui_controller.h"
#include "rewards/coinsadd.h"
#include "rewards/store_manager.h"

namespace velmora::content::ui {
namespace {

using Page = StoreUIController::Page;

constexpr Vec2 kCard{290, 330};
constexpr Color kCardFace{1, 1, 1, 1};
constexpr Color kInUse = palette::kPrimary;

// Three cards to a row, counted from 0 at the top left. Slot 4 is column 1 of row 1, so it lies at
// x = 0, y = 210 - 350 = -140. The steps of 310 and 350 leave 20 units between cards of 290 by
// 330.
Place CardPlace(int i) {
    return Place::Centre(
        {-310.0f + 310.0f * static_cast<float>(i % 3), 210.0f - 350.0f * static_cast<float>(i / 3)}, kCard);
}

// The first word of a template's name ("taxi.car"), in capitals.
std::string SkinName(const Template* t, const char* fallback) {
    if (!t)
        return fallback;
    // A name without a dot is kept whole: find then returns npos, and substr runs to the end.
    std::string name = t->name.substr(0, t->name.find('.'));
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// A decorative shape that takes no presses, so a tap on any part of a card reaches the card's own
// button.
Image& Shape(GameObject& parent, const char* name, const Place& place, Color color, ImageShape shape,
             float radius = 0) {
    Image& image = MakeImage(parent, name, place, color);
    image.shape = shape;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return image;
}

// A card: children 0 lock, 1 price, 2 selected marker (as the coin store reads
// them), then the picture area and the name.
GameObject& Card(GameObject& page, const std::string& name, int slot, const std::string& title, int price,
                 std::function<void()> onClick, GameObject*& picture) {
    Image& face = MakeImage(page, name, CardPlace(slot), kCardFace);
    face.shape = ImageShape::RoundedRectangle;
    face.cornerRadius = 40;
    face.shadow = {{0, -10}, 2, palette::kIconLip};
    GameObject& card = face.gameObject();
    Button& button = card.AddComponent<Button>();
    if (onClick)
        button.onClick.AddListener(std::move(onClick));

    // The three state shapes must stay the first children created, in this order; anything added
    // to the card before them would shift the indices.
    Image& lock = Shape(card, "Lock", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {46, -46}, {68, 68}}, palette::kInk,
                        ImageShape::Ellipse);
    Icon(lock.gameObject(), "Icon", Place::Centre({0, 0}, {42, 42}), icon::kLock, palette::kOnButton);

    Image& priceStrip = Shape(card, "Price", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {-40, 64}}, palette::kPlate,
                              ImageShape::RoundedRectangle, 32);
    Text& amount = CoinAmount(priceStrip.gameObject(), "Cost", Place::Centre({10, 0}, {200, 54}), "", 44);
    amount.text = std::to_string(price);
    amount.color = palette::kOnPlate;

    // Lies in exactly the same place as the price strip, so a script that shows one has to hide
    // the other or they overlap.
    Image& selected = Shape(card, "Selected", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {-40, 64}}, kInUse,
                            ImageShape::RoundedRectangle, 32);
    Icon(selected.gameObject(), "Check", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {46, 46}}, icon::kCheck,
         palette::kOnButton);
    Words(selected.gameObject(), "Words", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {28, 0}, {-80, -12}}, "IN USE", 36,
          palette::kOnButton);
    // A new card shows no state at all until a store script turns one of these on.
    lock.gameObject().SetActive(false);
    priceStrip.gameObject().SetActive(false);
    selected.gameObject().SetActive(false);

    // Handed back through the reference for the caller to draw in; the card itself leaves this
    // area, 220 by 160, empty.
    picture = &MakeRect(card, "Picture", Place::Centre({0, 55}, {220, 160}));
    Caption(card, "Name", Place::Centre({0, -62}, {250, 50}), title, 38, palette::kInk);
    return card;
}

// Three cars side by side, taking the colours in turn: with two colours the third car repeats the
// first. The list must not be empty, since its size is the divisor.
void CarPicture(GameObject& picture, const std::vector<Color>& colours) {
    for (int i = 0; i < 3; ++i) {
        const Color body = colours[static_cast<size_t>(i) % colours.size()];
        Image& car =
            Shape(picture, "Car", Place::Centre({-70.0f + 70.0f * static_cast<float>(i), 0}, {58, 120}), body,
                  ImageShape::RoundedRectangle, 18);
        Shape(car.gameObject(), "Glass", Place::Centre({0, 20}, {44, 26}), Color{0.15f, 0.2f, 0.3f, 1},
              ImageShape::RoundedRectangle, 8);
    }
}

// Ids 11 and 12 have palettes of their own; every other id gets the snow one, so a new lot needs a
// case here to look different.
const EnvironmentPalette& LotPalette(int id) {
    if (id == 11)
        return kCityPalette;
    if (id == 12)
        return kDesertPalette;
    return kSnowPalette;
}

// The lot, 150 by 90, lies in a road of 200 by 130, which leaves a ring of road 25 wide at the
// sides and 20 above and below. The palette must have at least one wall colour for the house.
void LotPicture(GameObject& picture, const EnvironmentPalette& p) {
    Image& ground = Shape(picture, "Ground", Place::Fill(), p.ground, ImageShape::RoundedRectangle, 24);
    Shape(ground.gameObject(), "Road", Place::Centre({0, 0}, {200, 130}), p.road,
          ImageShape::RoundedRectangle, 16);
    Shape(ground.gameObject(), "Lot", Place::Centre({0, 0}, {150, 90}), p.lot, ImageShape::RoundedRectangle,
          10);
    Shape(ground.gameObject(), "Tree", Place::Centre({-90, 60}, {36, 36}), p.crown, ImageShape::Ellipse);
    Shape(ground.gameObject(), "House", Place::Centre({86, 56}, {40, 40}), p.wall[0], ImageShape::Rectangle);
}

void SmokePicture(GameObject& picture, int index) {
    const Color colour = dust_colourChange::ColourFor(index);
    // One entry per puff in each array. The middle puff is larger and higher, and the outer two
    // reach under it: the left one spans x from -95 to -5, the middle one from -60 to 60.
    const float xs[] = {-50, 0, 50}, ys[] = {-10, 20, -5}, ws[] = {90, 120, 90};
    for (int i = 0; i < 3; ++i)
        Shape(picture, "Puff", Place::Centre({xs[i], ys[i]}, {ws[i], ws[i]}), colour, ImageShape::Ellipse)
            .shadow = {{0, -6}, 8, palette::kPanelShadow};
}

void PersonPicture(GameObject& picture, int index) {
    // Clothes and skin wrap round separately, each by its own list's length. With five clothes
    // colours and three tones, index 4 would take clothes 4 and tone 1. Neither list may be empty.
    const Color clothes = ClothesColours()[static_cast<size_t>(index) % ClothesColours().size()];
    const Color skin = SkinTones()[static_cast<size_t>(index) % SkinTones().size()];
    Shape(picture, "Body", Place::Centre({0, -40}, {110, 80}), clothes, ImageShape::RoundedRectangle, 36);
    Shape(picture, "Head", Place::Centre({0, 35}, {70, 70}), skin, ImageShape::Ellipse);
}

// Nine names, with no range check: `i` must be 0 to 8, so a larger store_Manager::kButtons needs
// more names here.
const char* SmokeName(int i) {
    static const char* names[] = {"WHITE",  "RED",   "BLUE", "GREEN", "PURPLE",
                                  "VIOLET", "LILAC", "PLUM", "MAUVE"};
    return names[i];
}

// A page over the store's frame, on a canvas of its own: pages take turns on one place.
Canvas& PageCanvas(Runtime& runtime, const char* name, int sortingOrder) {
    // Kept out of sight by disabling the canvas, not by deactivating its object.
    Canvas& page = MakeCanvas(runtime, std::string("ShopCanvas_") + name, sortingOrder);
    page.SetEnabled(false);
    return page;
}

}  // namespace

// Takes three sorting orders: with 20 passed in, the frame is on 20, the pages on 21 and the
// notice on 22. Other canvases should keep clear of the two above the one given.
Canvas& BuildStoreScreen(Runtime& runtime, MenuManager& menu, const SkinCatalogue& skins, int sortingOrder) {
    Canvas& canvas = MakeCanvas(runtime, "ShopCanvas", sortingOrder);
    canvas.SetEnabled(false);
    GameObject& box = Dialog(canvas.gameObject(), "STORE", {1020, 1760});
    auto& store = canvas.gameObject().AddComponent<StoreUIController>();
    store.storeCanvas = &canvas;
    StoreUIController* s = &store;

    // The balance and its top-up.
    auto& topUp = box.AddComponent<Coinsadd>();
    Text& balance = CoinAmount(box, "StoreCoins", Place::Centre({-170, 600}, {500, 96}), "COINS", 72);
    // The same text is registered twice, with the menu's list of balances and with the top-up, so
    // both work on one label.
    menu.All_Cash.push_back(&balance);
    topUp._Coins = &balance;
    Coinsadd* c = &topUp;
    SecondaryButton(
        box, "WatchAd", Place::Centre({300, 600}, {300, 120}), "+" + std::to_string(Coinsadd::kVideoCoins),
        [c] { c->WatchAd(); }, icon::kVideo);

    // The tabs.
    const char* tabWords[] = {"CARS", "LOTS", "SMOKE", "PEOPLE"};
    // The words, kPageNames, the Page values and the list given to store.pages below share one
    // order; changing one means changing all. The tabs stand at x = -360, -120, 120 and 360, 15
    // units apart.
    for (int i = 0; i < StoreUIController::kPages; ++i) {
        // A copy for each tab: the handler captures this constant, not the loop counter.
        const Page page = static_cast<Page>(i);
        store.tabs[static_cast<size_t>(i)] =
            &PrimaryButton(box, std::string("StoreTab_") + StoreUIController::kPageNames[i],
                           Place::Centre({-360.0f + 240.0f * static_cast<float>(i), 460}, {225, 110}),
                           tabWords[i], [s, page] { s->ShowPage(page); });
    }

    // Skins, sold by the kit's store.
    Canvas& carsPage = PageCanvas(runtime, "Cars", sortingOrder + 1);
    GameObject& cars = carsPage.gameObject();
    // Nine cards fill the grid. A tenth, in slot 9, would be centred at y = 210 - 1050 = -840 and
    // cover the close button at -770.
    for (size_t i = 0; i < skins.carSkins.size() && i < 9; ++i) {
        // The catalogue keeps ownership. This pointer goes into the click handler and into
        // skinCards, so the products must stay alive for as long as the screen does.
        CarSkinProduct* skin = skins.carSkins[i].get();
        GameObject* picture = nullptr;
        GameObject& card = Card(
            cars, "CarSkin_" + std::to_string(skin->id), static_cast<int>(i),
            SkinName(skin->GetMovableObject(0), "CARS"), skin->price, [s, skin] { s->BuyOrSelect(*skin); },
            picture);
        // May be null, in which case the card is titled "CARS" and the palette is asked for
        // without a name. Otherwise the part before the dot chooses the colours, as it does the
        // title.
        const Template* car = skin->GetMovableObject(0);
        CarPicture(*picture, CarPalette(car ? car->name.substr(0, car->name.find('.')) : std::string()));
        store.skinCards.push_back({skin, &card});
    }
    Canvas& lotsPage = PageCanvas(runtime, "Lots", sortingOrder + 1);
    GameObject& lots = lotsPage.gameObject();
    for (size_t i = 0; i < skins.environmentSkins.size() && i < 9; ++i) {
        EnvironmentSkinProduct* skin = skins.environmentSkins[i].get();
        GameObject* picture = nullptr;
        GameObject& card = Card(
            lots, "LotSkin_" + std::to_string(skin->id), static_cast<int>(i),
            SkinName(skin->SkinTemplate(), "LOT"), skin->price, [s, skin] { s->BuyOrSelect(*skin); },
            picture);
        LotPicture(*picture, LotPalette(skin->id));
        store.skinCards.push_back({skin, &card});
    }

    // Smoke and characters, sold by the coin store.
    auto& coinStore = box.AddComponent<store_Manager>();
    store_Manager* m = &coinStore;
    Canvas& smokePage = PageCanvas(runtime, "Smoke", sortingOrder + 1);
    Canvas& peoplePage = PageCanvas(runtime, "People", sortingOrder + 1);
    GameObject& smoke = smokePage.gameObject();
    GameObject& people = peoplePage.gameObject();
    // Each index makes two cards, one on either page, in the same slot. Both price tables need an
    // entry for every index below kButtons.
    for (int i = 0; i < store_Manager::kButtons; ++i) {
        GameObject* picture = nullptr;
        const int smokePrice = kSmokePrices[static_cast<size_t>(i)];
        coinStore.smoke_Btns[static_cast<size_t>(i)] = &Card(
            smoke, "Smoke_" + std::to_string(i), i, SmokeName(i), smokePrice,
            [m, i, smokePrice] {
                // The price goes to the coin store first and the index second; it is the same
                // number that the card shows.
                m->change_Dust(smokePrice);
                m->check_Price(i);
            },
            picture);
        // Must run before the next Card call, which points `picture` at the character's card.
        SmokePicture(*picture, i);
        const int characterPrice = kCharacterPrices[static_cast<size_t>(i)];
        // Titles count from 1 while object names and indices count from 0: "Character_0" reads
        // "WALKER 1".
        coinStore.character_Btn[static_cast<size_t>(i)] = &Card(
            people, "Character_" + std::to_string(i), i, "WALKER " + std::to_string(i + 1), characterPrice,
            [m, i, characterPrice] {
                m->change_Dust(characterPrice);
                m->check_Character_Price(i);
            },
            picture);
        PersonPicture(*picture, i);
    }
    store.pages = {&carsPage, &lotsPage, &smokePage, &peoplePage};

    PrimaryButton(
        box, "CloseShopCanvas", Place::Centre({0, -770}, kWideButton), "CLOSE", [s] { s->CloseStore(); },
        icon::kClose);

    // Too few coins: a notice over the store, with the way to more.
    Canvas& noticeCanvas = MakeCanvas(runtime, "NotEnoughCoins", sortingOrder + 2);
    GameObject& notice = Dialog(noticeCanvas.gameObject(), "NOT ENOUGH", {820, 620});
    Caption(notice, "Message", Place::Centre({0, 40}, {700, 120}),
            "You need more coins for that.\nWatch a video for " + std::to_string(Coinsadd::kVideoCoins) +
                " more!",
            42, palette::kInk);
    SecondaryButton(
        notice, "NotEnoughWatchAd", Place::Centre({-190, -160}, {340, 140}),
        "+" + std::to_string(Coinsadd::kVideoCoins), [c] { c->WatchAd(); }, icon::kVideo);
    PrimaryButton(
        notice, "CloseNotEnoughCoins", Place::Centre({190, -160}, {340, 140}), "OK",
        [s] { s->CloseNotEnoughCoins(); }, icon::kCheck);
    // The box's parent is what gets switched, so anything else under that parent hides with the
    // box. Both stores are given this one object, and either can raise the notice.
    GameObject& noticeRoot = notice.transform().parent()->gameObject();
    noticeRoot.SetActive(false);
    store.notEnoughCoins = &noticeRoot;
    coinStore.not_Enough_Coins_Pannel = &noticeRoot;
    return canvas;
}

}  // namespace velmora::content::ui
