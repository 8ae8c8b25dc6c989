/*
 * Builds the wheels screen once, as a tree of widgets under a canvas that starts disabled. Three
 * builders fill it: each makes a panel, adds the component that runs it and hands that component
 * pointers to the widgets it works on. The components own the reward models made here, while
 * button callbacks hold raw pointers back to the components. Nothing is spun or claimed here; that
 * starts from the components and the button callbacks.
 */
#include "content/ui/wheel_canvas.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ui/timed_rewards_panel.h"
#include "content/ui/ui_kit.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/device/wall_clock.h"
#include "platform/kit/prize_wheel.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/menu_manager.h"
#include "rewards/demo.h"
#include "rewards/integration_timed_rewards.h"
#include "rewards/wheel_manager.h"

namespace velmora::content::ui {
namespace {

// Two of these stand at x -270 and 270, so they span -525 to -15 and 15 to 525, with a gap of 30
// between them.
constexpr Vec2 kWheelPanel{510, 980};
constexpr float kWheelSide = 440;
// Measured from the centre of the panel, not of the screen: the wheel spans 140 - 220 = -80 to 360
// in a panel that reaches from -490 to 490.
constexpr float kWheelY = 140;
constexpr Vec2 kSpinButton{420, 140};

// The prize wheel's pieces: what each pays and how often, in percent.
std::vector<PrizeWheelPiece> PrizePieces() {
    // The last numbers add up to 100, so raising one chance means lowering another. The label is
    // separate text and has to be kept equal to the amount beside it.
    return {{"50", 50, 25}, {"100", 100, 20}, {"20", 20, 20}, {"250", 250, 8},
            {"75", 75, 12}, {"500", 500, 2},  {"30", 30, 10}, {"150", 150, 3}};
}

// The timed rewards of the chest: stars, not coins.
std::vector<TimedReward> ChestRewards() {
    // The last number is a time in seconds: 4 * 3600 = 14400 for four hours. BuildChest makes one
    // button per entry, in this order.
    return {{"STARS", 10, 4 * 3600}, {"STARS", 25, 12 * 3600}, {"STARS", 100, 24 * 3600}};
}

GameObject& WheelPanel(GameObject& root, const char* name, float x, const std::string& title) {
    GameObject& panel = Panel(root, name, Place::Centre({x, 200}, kWheelPanel)).gameObject();
    Title(panel, "Title", Place::Centre({0, 420}, {460, 100}), title, 64);
    return panel;
}

// A plate over the wheel that tells what a spin won.
GameObject& WinPlate(GameObject& panel, const char* name, Text*& amount) {
    // Shares its centre with the wheel and starts hidden. The caller needs both the plate, to show
    // it, and the number, to fill it in, so the number comes back through `amount`.
    Image& plate = Plate(panel, name, Place::Centre({0, kWheelY}, {420, 190}));
    Words(plate.gameObject(), "YouWon", Place::Centre({0, 45}, {380, 70}), "YOU WON", 52, palette::kOnPlate);
    Text& number = CoinAmount(plate.gameObject(), "Prize", Place::Centre({0, -40}, {320, 80}), "COINS", 64);
    // The number lies on the dark plate and not on the light panel, so it takes the plate's own
    // text colour.
    number.color = palette::kOnPlate;
    amount = &number;
    plate.gameObject().SetActive(false);
    return plate.gameObject();
}

void BuildPrizeWheel(GameObject& root) {
    GameObject& panel = WheelPanel(root, "PrizeWheel", -270, "PRIZE WHEEL");
    auto& demo = panel.AddComponent<Demo>();
    demo.prizeWheel = std::make_unique<PrizeWheel>(PrizePieces());
    std::vector<std::string> labels;
    // The labels are read back from the wheel's own pieces, so the face and the odds come from one
    // list and keep the same order.
    for (const PrizeWheelPiece& piece : demo.prizeWheel->pieces())
        labels.push_back(piece.Label);
    demo.wheelFace =
        &Wheel(panel, "prizeWheel", Place::Centre({0, kWheelY}, {kWheelSide, kWheelSide}), labels)
             .transform();
    Caption(panel, "HowTo", Place::Centre({0, -130}, {460, 60}), "WATCH A VIDEO TO SPIN", 36);
    Image& spinning = Plate(panel, "spinning_PANNEL", Place::Centre({0, -210}, {400, 80}));
    Words(spinning.gameObject(), "Words", Place::Fill(), "GOOD LUCK!", 44, palette::kOnPlate);
    spinning.gameObject().SetActive(false);
    demo.spinning_PANNEL = &spinning.gameObject();
    // No click callback is passed; Demo gets the button itself through uiSpinButton.
    Button& spin = PrimaryButton(panel, "uiSpinButton", Place::Centre({0, -360}, kSpinButton),
                                 Demo::kReadyLabel, nullptr, icon::kVideo);
    demo.uiSpinButton = &spin;
    // The text is looked up by child name. Renaming that child in the UI kit would leave
    // uiSpinButtonText unassigned here.
    if (Transform* label = spin.transform().Find("Label"))
        demo.uiSpinButtonText = label->gameObject().GetComponent<Text>();
    demo.win_Pannel = &WinPlate(panel, "win_Pannel", demo.PRIZEText);
}

void BuildSpinWheel(GameObject& root) {
    GameObject& panel = WheelPanel(root, "SpinWheel", 270, "FREE SPIN");
    auto& manager = panel.AddComponent<WheelManager>();
    manager.totalcashStr = StoredKeys::kTotalCash;
    std::vector<std::string> labels;
    // Sectors count from 1, so labels[0] belongs to sector 1. Taking the amounts from SectorCoins
    // keeps the face in step with what the manager reports for a sector.
    for (int sector = 1; sector <= manager.wheel.numberOfRewards; ++sector)
        labels.push_back(std::to_string(WheelManager::SectorCoins(sector)));
    manager._Spinner =
        &Wheel(panel, "Spinner", Place::Centre({0, kWheelY}, {kWheelSide, kWheelSide}), labels);
    Text& won = CoinAmount(panel, "WonHere", Place::Centre({0, -170}, {400, 80}), "WON HERE", 60);
    manager.text = &won;
    // Both callbacks below copy this pointer. It stays valid as long as the component does, which
    // sits on the panel that also holds the buttons.
    WheelManager* m = &manager;
    manager.spin = &SecondaryButton(
        panel, "spin", Place::Centre({0, -360}, kSpinButton), "SPIN", [m] { m->Spin(); }, icon::kWheel);

    // The win popup stays until its button lets the wheel spin again.
    GameObject& popup = Panel(panel, "win", Place::Centre({0, kWheelY - 20}, {470, 400})).gameObject();
    Title(popup, "YouWon", Place::Centre({0, 120}, {420, 90}), "YOU WON", 64);
    manager.winT = &CoinAmount(popup, "Prize", Place::Centre({0, 10}, {320, 90}), "COINS", 72);
    PrimaryButton(
        popup, "OkWin", Place::Centre({0, -110}, {300, 120}), "OK", [m] { m->OkWin(); }, icon::kCheck);
    popup.SetActive(false);
    manager.win = &popup;
}

void BuildChest(GameObject& root, Canvas& canvas) {
    // Reaches from -765 to -435, between the wheel panels, which end at -290, and the back button,
    // which starts at -815.
    GameObject& chest = Panel(root, "TimedRewards", Place::Centre({0, -600}, {1000, 330})).gameObject();
    Title(chest, "Title", Place::Centre({-180, 105}, {560, 80}), "REWARD CHEST", 56);
    Icon(chest, "Star", Place::Centre({220, 105}, {80, 80}), icon::kStar, palette::kCoin);
    // Spelled out for the pivot on the left edge: the number starts at x 275, 15 past the star's
    // right edge at 260, and grows to the right.
    Text& total =
        Words(chest, "StarsTotal", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {275, 105}, {200, 70}}, "0", 56);
    total.alignment = TextAnchor::MiddleLeft;

    auto& panel = chest.AddComponent<TimedRewardsPanel>();
    panel.canvas = &canvas;
    panel.total = &total;
    panel.totalKey = StoredKeys::kMyRewardKey;
    // The panel owns the rewards. Progress is kept in the preference store under the chest's name,
    // and the clock is passed in as a function returning seconds, the unit of the waits.
    panel.rewards = std::make_unique<TimedRewards>(kChestName, ChestRewards(), PreferenceStore::Current(),
                                                   [] { return WallClock::Seconds(); });
    TimedRewardsPanel* p = &panel;
    for (int i = 0; i < panel.rewards->count(); ++i) {
        // Three buttons 290 wide at x -320, 0 and 320 leave gaps of 30 and fit the panel's width
        // of 1000. A fourth would be centred at 640, outside it.
        Button& claim =
            SecondaryButton(chest, "ClaimReward" + std::to_string(i),
                            Place::Centre({-320.0f + 320.0f * static_cast<float>(i), -45}, {290, 140}), "",
                            [p, i] { p->Claim(i); });
        // Position in this list is the reward's index, the same `i` that the callback passes to
        // Claim, so the order of adding matters.
        panel.buttons.push_back(&claim);
        if (Transform* label = claim.transform().Find("Label"))
            panel.labels.push_back(label->gameObject().GetComponent<Text>());
    }
    // Borrows the pointer; the panel on the same object keeps ownership, so replacing
    // panel.rewards later would leave this one dangling.
    chest.AddComponent<IntegrationTimedRewards>().timedRewards = panel.rewards.get();
}

}  // namespace

Canvas& BuildWheelScreen(Runtime& runtime, MenuManager& menu, int sortingOrder) {
    Canvas& canvas = MakeCanvas(runtime, "wheelCanvas", sortingOrder);
    // Built hidden; whoever opens the screen enables the canvas.
    canvas.SetEnabled(false);
    GameObject& root = canvas.gameObject();
    MakeImage(root, "Backdrop", Place::Fill(), palette::kBackdrop);
    Title(root, "Title", Place::Centre({0, 800}, {1000, 150}), "LUCKY WHEELS", 110, palette::kCoin)
        .outlineWidth = 6;
    BuildPrizeWheel(root);
    BuildSpinWheel(root);
    BuildChest(root, canvas);
    // The back button keeps this pointer, so the menu has to outlive the canvas.
    MenuManager* m = &menu;
    SecondaryButton(
        root, "ShowMenuCanvas", Place::Centre({0, -870}, {500, 110}), "BACK", [m] { m->ShowMenuCanvas(); },
        icon::kArrowLeft);
    return canvas;
}

}  // namespace velmora::content::ui
