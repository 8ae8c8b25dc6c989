/*
 * Builds the menu screens as separate canvases that start disabled and hands them to one
 * MenuManager. BuildMenu creates the manager first, because the button handlers made by the
 * builders keep its address; each builder then returns its canvas, which BuildMenu stores in the
 * manager's field. From there on a press goes from the button through its handler to a manager
 * method. The handlers hold plain pointers, so the manager must live as long as the buttons.
 * Places are in canvas units with y pointing up, and within one parent later objects lie over
 * earlier ones.
 */
#include "content/ui/menu_canvases.h"

#include "ads/screen_ad_arrangement.h"
#include "content/ui/privacy_text.h"
#include "content/ui/sound_settings_ui.h"
#include "content/ui/store_canvas.h"
#include "content/ui/ui_kit.h"
#include "content/ui/wheel_canvas.h"
#include "level/stored_keys.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/app_links.h"
#include "presentation/banner_room.h"
#include "presentation/canvas_open_effects.h"
#include "presentation/layout_fixers.h"
#include "presentation/loading_manager.h"
#include "presentation/menu_manager.h"
#include "presentation/mode_manager.h"
#include "presentation/pop_cross_delay.h"
#include "presentation/scale_animation.h"
#include "presentation/scoreanimation.h"
#include "presentation/scroll_background.h"
#include "presentation/spin_effects.h"
#include "presentation/toggle_continuously.h"

namespace velmora::content::ui {
namespace {

// Above the in-game canvases (10 to 40), below the black fade (1000).
constexpr int kMenuOrder = 100;
// Higher than the menu screens (100) and the store (110), so the loading screen covers whichever
// of them is still enabled.
constexpr int kLoadingOrder = 120;
// The highest order here: the popup lies over even the loading screen if both are enabled.
constexpr int kPopupOrder = 150;
// Over the menu or the HUD it opens from, below the loading screen.
constexpr int kStoreOrder = 110;

// With column centres at -240 and 240, buttons 450 wide span -465 to -15 and 15 to 465, which
// leaves a gap of 30 between them.
constexpr Vec2 kGridButton{450, 140};
constexpr float kGridColumn = 240;

// The balance on the menu's plate counts up to the stored "totalcash" whenever it grows.
class MenuCoinCount : public Behaviour {
  public:
    // Must be set before the first frame, since Start and Update use it without a null check.
    scoreanimation* count = nullptr;

  protected:
    // Both values start at zero, so the first Update finds the whole stored balance as the
    // difference and the plate counts up from nothing.
    void Start() override { count->score = count->targetScore = 0; }
    void Update() override {
        const int balance = PreferenceStore::Current().GetInt(StoredKeys::kTotalCash);
        // Compares with the target, not with the number on show, so a count still under way is not
        // asked for twice. This relies on IncrementScore moving the target by the amount it gets.
        // With a target of 200, a balance of 250 passes 50, and a balance of 150 passes -50.
        if (balance != count->targetScore)
            count->IncrementScore(balance - count->targetScore);
    }
};

// Rows are numbered from the top, 170 apart, so buttons 140 high leave 30 between them. Row 3 is
// centred at -40 - 510 = -550. Any column other than 0 lands on the right.
Place GridCell(int row, int column) {
    return Place::Centre(
        {column == 0 ? -kGridColumn : kGridColumn, -40.0f - 170.0f * static_cast<float>(row)}, kGridButton);
}

// The menu body spans the title's top (670) to EXIT's foot (-835); the balance
// and the wheels take the top 230 units.
constexpr float kBodyHeight = 1505;
// The middle of that span, (670 - 835) / 2. If the title or EXIT moves, this and the height must
// be worked out again together.
constexpr float kBodyCentre = -82.5f;
// Set by the lowest item up there, the WHEELS caption: its top is 180 below the screen's edge and
// it is 50 high.
constexpr float kTopRowHeight = 230;

// A place given on the screen's middle, as a place in the menu body.
Place InBody(Place place) {
    // The body's own centre is 82.5 below the screen's middle, so the offset is taken out here.
    // The title's 560 becomes 642.5 within the body, which is again 560 on the screen.
    place.position.y -= kBodyCentre;
    return place;
}

// A drifting row of clouds: ScrollBackground carries it from off the left edge
// across the screen and off the right edge, then starts again.
void Clouds(GameObject& parent, float y) {
    // The pivot is the row's right edge and the anchor the screen's left edge, so at x = 0 the
    // whole row is just out of sight on the left.
    GameObject& row = MakeRect(parent, "Clouds", {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, y}, {1080, 140}});
    row.AddComponent<ScrollBackground>().scrollSpeed = 40;
    // Centres measured from the row's left edge, with the matching widths below; the loop's count
    // of three must fit both arrays.
    const float xs[] = {120, 480, 860};
    const float ws[] = {260, 200, 300};
    for (int i = 0; i < 3; ++i) {
        // Height follows width, 126 for the cloud 300 wide, and the middle cloud sits 30 higher
        // than its neighbours.
        Image& cloud = MakeImage(
            row, "Cloud",
            {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {xs[i], i == 1 ? 30.0f : 0.0f}, {ws[i], ws[i] * 0.42f}},
            Color{1, 1, 1, 0.35f});
        cloud.shape = ImageShape::Ellipse;
        // Clouds are decoration and must not catch presses.
        cloud.raycastTarget = false;
    }
}

// Only the canvas is disabled; its object is not deactivated here. The screen stays hidden until
// something enables the canvas.
Canvas& MenuScreen(Runtime& runtime, const char* name, int order = kMenuOrder) {
    Canvas& canvas = MakeCanvas(runtime, name, order);
    canvas.SetEnabled(false);
    return canvas;
}

// The backdrop and clouds come first so that everything after them lies on top. The handlers copy
// the pointer `m`, which stays valid after this function returns.
Canvas& BuildMainMenu(Runtime& runtime, MenuManager& menu) {
    Canvas& canvas = MenuScreen(runtime, "menuCanvas");
    GameObject& root = canvas.gameObject();
    MenuManager* m = &menu;
    MakeImage(root, "Backdrop", Place::Fill(), palette::kBackdrop);
    Clouds(root, 700);

    // The balance, pinned under the top edge.
    GameObject& bar = MakeRect(root, "CoinBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {0, 120}});
    // Repeats the top offset given in the bar's place; change both together.
    auto& pin = bar.AddComponent<InGameRectSet>();
    pin._top = -60;
    Image& plate = Plate(bar, "CoinPlate", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {480, 110}});
    Image& coin = Icon(plate.gameObject(), "CoinIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {86, 86}},
                       icon::kCoin, palette::kCoin);
    // The icon's spin is only ever seen; it takes no presses.
    if (runtime.framesSeen())
        coin.gameObject().AddComponent<RotateInLoop>().rotationSpeed = 90;
    // Stretched over the plate, then narrowed by 150 and shifted right by 55: on a plate 480 wide
    // the text runs from 130 to 460. The coin ends at 100, so the two never overlap.
    Text& coins = Words(plate.gameObject(), "CoinsText", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {55, 0}, {-150, -20}},
                        "Coins: 0", 56, palette::kOnPlate);
    coins.alignment = TextAnchor::MiddleLeft;
    auto& count = plate.gameObject().AddComponent<scoreanimation>();
    count.scoreText = &coins;
    plate.gameObject().AddComponent<MenuCoinCount>().count = &count;

    // The wheels, opposite the balance.
    IconButton(root, "ShowWheelCanvas", {{0, 1}, {0, 1}, {0, 1}, {110, -35}, {140, 140}}, icon::kWheel,
               [m] { m->ShowWheelCanvas(); });
    Caption(root, "WheelsCaption", {{0, 1}, {0, 1}, {0.5f, 1}, {110, -180}, {200, 50}}, "WHEELS", 36,
            palette::kOnPlate);

    // The title, PLAY, the grid and EXIT in one body, so that it can shrink to
    // the room the banners leave (a landscape window has little height).
    GameObject& body = MakeRect(root, "MenuBody", Place::Centre({0, kBodyCentre}, {1100, kBodyHeight}));
    // Only the body is fitted. The balance and the wheels button are children of the root, so they
    // keep their size, and the reserved strip keeps the body from running under them.
    auto& room = root.AddComponent<BannerRoom>();
    room.fitted = body.GetComponent<RectTransform>();
    room.reserveTop = kTopRowHeight;

    Text& title =
        Title(body, "Title", InBody(Place::Centre({0, 560}, {1000, 220})), "VELMORA", 180, palette::kCoin);
    title.outlineWidth = 8;
    title.outlineColor = palette::kOutline;
    title.gameObject().AddComponent<BounceEffect>().Main = &canvas;
    Text& subtitle = Words(body, "Subtitle", InBody(Place::Centre({0, 420}, {900, 90})), "PARK YOUR WAY OUT",
                           64, palette::kOnPlate, 4);
    auto& blink = subtitle.gameObject().AddComponent<fadeText>();
    blink.Main = &canvas;
    blink.delay = 0.6f;

    Button& play = PrimaryButton(
        body, "ShowLoadingCanvas", InBody(Place::Centre({0, 180}, {660, 210})), "PLAY",
        [m] { m->ShowLoadingCanvas(); }, icon::kPlay);
    // At a scale of 1.08 the button's height goes from 210 to about 227, which puts its foot near
    // 67, still clear of the grid's top at 30.
    auto& pulse = play.gameObject().AddComponent<ScaleAnimation>();
    pulse.maxScale = 1.08f;
    pulse.speed = 1.6f;

    // One grid button: the object name that scripts click, the visible label, the glyph, and the
    // manager method to run, held as a member pointer so that one loop can wire them all.
    struct Entry {
        const char* name;
        const char* label;
        const char* glyph;
        void (MenuManager::*action)();
    };
    // The order here is the order on screen, left to right and then down.
    const Entry grid[] = {
        {"ShowModeSelectionCanvas", "MODES", icon::kNext, &MenuManager::ShowModeSelectionCanvas},
        {"ShowInstructionsCanvas", "HOW TO PLAY", icon::kPointingHand, &MenuManager::ShowInstructionsCanvas},
        {"ShowSettingsCanvas", "SETTINGS", icon::kSettings, &MenuManager::ShowSettingsCanvas},
        {"ShowShopCanvas", "SHOP", icon::kCoin, &MenuManager::ShowShopCanvas},
        {"FreeCoins_Clicked", "FREE COINS", icon::kCoin, &MenuManager::FreeCoins_Clicked},
        {"MoreGame_Clicked", "MORE GAMES", icon::kNext, &MenuManager::MoreGame_Clicked},
        {"Rateus_Clicked", "RATE US", icon::kStar, &MenuManager::Rateus_Clicked},
        {"ShowPrivacyPolicyCanvas", "PRIVACY", icon::kLock, &MenuManager::ShowPrivacyPolicyCanvas},
    };
    // Entry 5, MORE GAMES, gets row 2 and column 1, so its centre is (240, -380). The eight
    // entries fill four rows; a ninth would be centred at -720 and run into EXIT, whose top is at
    // -705.
    for (size_t i = 0; i < std::size(grid); ++i) {
        const Entry& e = grid[i];
        // Copied out so that the handler holds the member pointer itself. The table is local to
        // this function and is gone by the time a button is pressed.
        auto action = e.action;
        SecondaryButton(
            body, e.name, InBody(GridCell(static_cast<int>(i / 2), static_cast<int>(i % 2))), e.label,
            [m, action] { (m->*action)(); }, e.glyph);
    }
    SecondaryButton(
        body, "Exit_btn", InBody(Place::Centre({0, -770}, {450, 130})), "EXIT", [m] { m->Exit_btn(); },
        icon::kClose);
    return canvas;
}

// The way back to the main menu shared by several dialogs; `y` is measured from the middle of the
// box.
Button& BackButton(GameObject& box, MenuManager& menu, float y) {
    MenuManager* m = &menu;
    return SecondaryButton(
        box, "ShowMenuCanvas", Place::Centre({0, y}, kWideButton), "BACK", [m] { m->ShowMenuCanvas(); },
        icon::kArrowLeft);
}

Canvas& BuildSettings(Runtime& runtime, MenuManager& menu, const AppLinks& links) {
    Canvas& canvas = MenuScreen(runtime, "settingsCanvas");
    GameObject& box = Dialog(canvas.gameObject(), "SETTINGS", {860, 1100});
    BuildSoundSettings(box, links, 330, -250);
    MenuManager* m = &menu;
    Button& close = PrimaryButton(
        box, "cross_setting_ads", Place::Centre({0, -390}, kWideButton), "CLOSE",
        [m] { m->cross_setting_ads(); }, icon::kClose);
    // A second action on the same button: closing runs cross_setting_ads and also returns to the
    // main menu, which the other dialogs do through their BACK button.
    close.onClick.AddListener([m] { m->ShowMenuCanvas(); });
    return canvas;
}

// A small lot with cars drawn as rounded boxes, for the pictures of how to play.
GameObject& Picture(GameObject& parent, const Place& place) {
    Image& lot = MakeImage(parent, "Picture", place, Color{0.36f, 0.40f, 0.45f, 1});
    lot.shape = ImageShape::RoundedRectangle;
    lot.cornerRadius = 30;
    // The picture only illustrates, so it lets presses through, as do the cars drawn on it.
    lot.raycastTarget = false;
    return lot.gameObject();
}

void Car(GameObject& picture, Vec2 at, Vec2 size, Color color) {
    Image& car = MakeImage(picture, "Car", Place::Centre(at, size), color);
    car.shape = ImageShape::RoundedRectangle;
    // Follows the shorter side, so a car keeps its look lying or standing: 90 by 170 gives a
    // radius of 27.
    car.cornerRadius = std::min(size.x, size.y) * 0.3f;
    car.raycastTarget = false;
}

// Pinned to the box's left edge, the picture covers 50 to 350 across, and the text beside it
// begins at 380.
Place StepPicture(float y) {
    return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {50, y}, {300, 300}};
}

// The width is the box's less 420. In the box of 960 that is 540, so the text runs from 380 to 920
// and keeps 40 clear on the right.
void Step(GameObject& box, float y, const char* text) {
    Caption(box, "Step", {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {380, y}, {-420, 300}}, text, 44, palette::kInk)
        .alignment = TextAnchor::MiddleLeft;
}

// The three steps are centred 360 apart; pictures 300 high leave 60 between them. A step's picture
// and its text must be given the same height to stay side by side.
Canvas& BuildInstructions(Runtime& runtime, MenuManager& menu) {
    Canvas& canvas = MenuScreen(runtime, "InstrucionsCanvas");
    GameObject& box = Dialog(canvas.gameObject(), "HOW TO PLAY", {960, 1560});
    const Color red{0.86f, 0.24f, 0.22f, 1}, blue{0.20f, 0.45f, 0.85f, 1}, yellow{0.98f, 0.76f, 0.20f, 1};

    GameObject& swipe = Picture(box, StepPicture(420));
    Car(swipe, {0, 0}, {90, 170}, red);
    Icon(swipe, "Up", Place::Centre({0, 120}, {70, 70}), icon::kArrowUp, palette::kOnButton);
    Icon(swipe, "Down", Place::Centre({0, -120}, {70, 70}), icon::kArrowDown, palette::kOnButton);
    Icon(swipe, "Hand", Place::Centre({70, -40}, {90, 90}), icon::kPointingHand, palette::kOnButton);
    Step(box, 420, "Swipe a car forwards\nor backwards, along\nits own length.");

    GameObject& bump = Picture(box, StepPicture(60));
    Car(bump, {-60, 0}, {90, 170}, red);
    Car(bump, {70, 60}, {150, 80}, blue);
    Icon(bump, "Back", Place::Centre({-60, -125}, {60, 60}), icon::kArrowDown, palette::kOnButton);
    Step(box, 60, "A car in the way?\nIt bumps into it\nand bounces back.");

    GameObject& out = Picture(box, StepPicture(-300));
    Car(out, {20, 0}, {170, 90}, yellow);
    // Made after the car because the two overlap: the car ends at 105 and the arrow's box begins
    // at 90. That box reaches 160, 10 past the lot's edge, so the arrow points out of the lot.
    Icon(out, "Out", Place::Centre({125, 0}, {70, 70}), icon::kArrowRight, palette::kOnButton);
    Icon(out, "Coin", Place::Centre({-90, 90}, {70, 70}), icon::kCoin, palette::kCoin);
    Step(box, -300, "A free car drives out.\nClear the lot to win\ncoins. Mind the people!");

    BackButton(box, menu, -620);
    return canvas;
}

Canvas& BuildModeSelection(Runtime& runtime, MenuManager& menu) {
    Canvas& canvas = MenuScreen(runtime, "modeSelectionCanvas");
    GameObject& box = Dialog(canvas.gameObject(), "CHOOSE A MODE", {860, 1000});
    auto& modes = box.AddComponent<ModeManager>();
    ModeManager* mm = &modes;
    MenuManager* m = &menu;
    Text& coins = CoinAmount(box, "CoinsRow", Place::Centre({0, 250}, {520, 90}), "COINS", 60);
    // Nothing here fills in the amount; the text is only handed to the manager's list of balance
    // texts.
    menu.All_Cash.push_back(&coins);
    modes.modeButtons.push_back(&SecondaryButton(
        box, "SetSelectedMode", Place::Centre({0, 90}, kWideButton), "CLASSIC",
        [mm] { mm->SetSelectedMode(0); }, icon::kStar));
    Button& play = PrimaryButton(
        box, "ShowLoadingCanvas", Place::Centre({0, -100}, kWideButton), "PLAY",
        [m] { m->ShowLoadingCanvas(); }, icon::kPlay);
    // PLAY starts inactive and nothing in this builder shows it. That is left to ModeManager,
    // which gets the object as PlayButton.
    play.gameObject().SetActive(false);
    modes.PlayButton = &play.gameObject();
    BackButton(box, menu, -300);
    return canvas;
}

Canvas& BuildPrivacyPolicy(Runtime& runtime, MenuManager& menu) {
    Canvas& canvas = MenuScreen(runtime, "privacyPolicyCanvas");
    GameObject& box = Dialog(canvas.gameObject(), "PRIVACY POLICY", {960, 1200});
    Caption(box, "PolicyText", Place::Centre({0, 60}, {820, 700}), kPrivacyPolicyText, 38, palette::kInk);
    BackButton(box, menu, -440);
    return canvas;
}

// NO has the primary style and YES the secondary one, so the emphasis is on staying in the game.
Canvas& BuildExit(Runtime& runtime, MenuManager& menu) {
    Canvas& canvas = MenuScreen(runtime, "exit_panel");
    GameObject& box = Dialog(canvas.gameObject(), "EXIT GAME?", {860, 640});
    MenuManager* m = &menu;
    Caption(box, "Message", Place::Centre({0, 60}, {700, 80}), "Your progress is saved.", 44);
    SecondaryButton(
        box, "yes_btn", Place::Centre({-200, -150}, kHalfButton), "YES", [m] { m->yes_btn(); }, icon::kClose);
    PrimaryButton(
        box, "no_btn", Place::Centre({200, -150}, kHalfButton), "NO", [m] { m->no_btn(); }, icon::kArrowLeft);
    return canvas;
}

// The start-up popup: what the game itself offers, with its close button held
// back for three seconds.
Canvas& BuildPopup(Runtime& runtime, MenuManager& menu) {
    Canvas& canvas = MenuScreen(runtime, "POPUP_EVERITHING", kPopupOrder);
    GameObject& box = Dialog(canvas.gameObject(), "WHAT'S NEW", {900, 1160});
    MenuManager* m = &menu;

    // On the picture's corner, clear of the title and of the close button.
    Image& badge = MakeImage(box, "NewBadge", Place::Centre({190, 320}, {190, 90}), palette::kCoin);
    badge.shape = ImageShape::RoundedRectangle;
    // Half the badge's height of 90, which makes its ends fully round.
    badge.cornerRadius = 45;
    badge.raycastTarget = false;
    Words(badge.gameObject(), "Label", Place::Fill(), "NEW!", 48, palette::kInk);
    // The component sits on the box and not on the badge: on its own target it would stop running
    // once that object was made inactive.
    box.AddComponent<ToggleContinuously>().target = &badge.gameObject();

    GameObject& picture = Picture(box, Place::Centre({0, 170}, {300, 300}));
    picture.AddComponent<fadeEffect>().Main = &canvas;
    Car(picture, {-50, 20}, {90, 170}, Color{0.86f, 0.24f, 0.22f, 1});
    Car(picture, {70, -60}, {150, 80}, Color{0.20f, 0.45f, 0.85f, 1});
    Icon(picture, "Snow", Place::Centre({90, 90}, {80, 80}), icon::kStar, palette::kOnButton);
    Caption(
        box, "Features", Place::Centre({0, -160}, {780, 260}),
        "Snowy and desert lots to clear,\ntraffic lights you can tap,\nand coins for every lot you empty!",
        44, palette::kInk);

    // Centred 20 inside the box's upper right corner, so a button 130 wide sticks out 45 beyond
    // both edges.
    Button& close = IconButton(box, "cros_popup", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {130, 130}},
                               icon::kClose, [m] { m->cros_popup(); });
    // Kept on the canvas object for the same reason as the badge's toggle: it must not depend on
    // the button it holds back being active.
    canvas.gameObject().AddComponent<PopCrossDelay>()._Cross = &close.gameObject();
    return canvas;
}

// Takes no manager because it has no buttons; LoadingManager drives the screen through the bar and
// the number below.
Canvas& BuildLoading(Runtime& runtime) {
    Canvas& canvas = MenuScreen(runtime, "LoadingCanvas", kLoadingOrder);
    GameObject& root = canvas.gameObject();
    MakeImage(root, "Background", Place::Fill(), palette::kInk);
    Title(root, "Title", Place::Centre({0, 300}, {1000, 200}), "VELMORA", 150, palette::kCoin);
    Image& wheel =
        Icon(root, "Wheel", Place::Centre({0, 20}, {180, 180}), icon::kSettings, palette::kOnPlate);
    if (runtime.framesSeen())
        wheel.gameObject().AddComponent<RotateAnticlockwise>().rotationSpeed = -120;
    Text& words =
        Words(root, "LoadingWords", Place::Centre({0, -170}, {700, 90}), "LOADING", 64, palette::kOnPlate);
    words.gameObject().AddComponent<fadeText>().Main = &canvas;

    Image& track = MakeImage(root, "loadingSlider", Place::Centre({0, -300}, {760, 56}), palette::kMutedInk);
    track.shape = ImageShape::RoundedRectangle;
    track.cornerRadius = 28;
    auto& bar = track.gameObject().AddComponent<Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    bar.interactable = false;
    auto& loading = root.AddComponent<LoadingManager>();
    loading.loadingSlider = &bar;
    loading.loadingText =
        &Words(root, "loadingText", Place::Centre({0, -400}, {300, 90}), "0", 60, palette::kOnPlate);
    return canvas;
}

}  // namespace

// `links` is kept by address in the manager, not copied, which is why it has to outlive the scene.
void BuildMenu(Runtime& runtime, const AppLinks& links, const SkinCatalogue& skins, Canvas& gameplay) {
    GameObject& object = *runtime.CreateObject("MenuManager");
    auto& menu = object.AddComponent<MenuManager>();
    menu.Gameplay = &gameplay;
    menu.MoreGamesUrl = links.moreGamesUrl;
    menu.links = &links;
    menu.menuCanvas = &BuildMainMenu(runtime, menu);
    menu.settingsCanvas = &BuildSettings(runtime, menu, links);
    menu.InstrucionsCanvas = &BuildInstructions(runtime, menu);
    menu.modeSelectionCanvas = &BuildModeSelection(runtime, menu);
    menu.privacyPolicyCanvas = &BuildPrivacyPolicy(runtime, menu);
    menu.exit_panel = &BuildExit(runtime, menu);
    menu.POPUP_EVERITHING = &BuildPopup(runtime, menu);
    menu.LoadingCanvas = &BuildLoading(runtime);
    // Its order of 110 puts the store over the menu screens, while the wheels share the menu's own
    // order of 100.
    menu.ShopCanvas = &BuildStoreScreen(runtime, menu, skins, kStoreOrder);
    menu.wheelCanvas = &BuildWheelScreen(runtime, menu, kMenuOrder);
    // The menu-type screens with no banner moves of their own.
    for (Canvas* screen :
         {menu.menuCanvas, menu.InstrucionsCanvas, menu.modeSelectionCanvas, menu.privacyPolicyCanvas})
        screen->gameObject().AddComponent<Screens_AdManager>();
}

}  // namespace velmora::content::ui
