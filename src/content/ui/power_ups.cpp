#include "content/ui/power_ups.h"

#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/countdown_timer.h"
#include "presentation/game_ui_controller.h"
#include "presentation/gameplay_timer.h"

namespace velmora::content::ui {
namespace {

constexpr float kButton = 140;
constexpr float kRightMargin = 40;
// The column hangs below the coin counter, one slot per power-up, packed so
// that it stays clear of the replay button when a banner takes the top strip.
constexpr float kColumnTop = 350;
constexpr float kSlot = 200;
constexpr Vec2 kBadge{70, 70};
// A label under its button and a gap above the next slot's button.
constexpr Vec2 kLabel{190, 40};

Place ColumnSlot(int slot) {
    return {{1, 1},
            {1, 1},
            {1, 1},
            {-kRightMargin, -(kColumnTop + kSlot * static_cast<float>(slot))},
            {kButton, kButton}};
}

// Words under a power-up button: what it is, or its clock.
Text& Label(GameObject& button, const std::string& name, const std::string& text) {
    Text& label = Words(button, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -2}, kLabel}, text, 40,
                        palette::kOnPlate, 4);
    label.raycastTarget = false;
    return label;
}

// A round mark at the button's upper right corner, tucked in far enough that
// it stays clear of the label of the slot above.
Image& Badge(GameObject& button, const std::string& name, Color color) {
    Image& badge = MakeImage(button, name, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-24, -24}, kBadge}, color);
    badge.shape = ImageShape::Ellipse;
    badge.raycastTarget = false;
    return badge;
}

// The count of spare items, on a coin-coloured badge.
GameObject& CountBadge(GameObject& button, const std::string& name, Text*& count) {
    Image& badge = Badge(button, name, palette::kCoin);
    count = &Words(badge.gameObject(), "Count", Place::Fill(), "0", 44, palette::kInk);
    count->raycastTarget = false;
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// The mark of a button that costs a video.
GameObject& VideoBadge(GameObject& button, const std::string& name) {
    Image& badge = Badge(button, name, palette::kSecondary);
    Icon(badge.gameObject(), "Icon", Place::Centre({0, 0}, {46, 46}), icon::kVideo, palette::kOnButton);
    return badge.gameObject();
}

// A clear press-catcher over a HUD control.
void Cover(GameObject& blocker, const char* name, const RectTransform& control) {
    Image& cover = MakeImage(blocker, name, {}, Color{0, 0, 0, 0});
    RectTransform& rect = *cover.gameObject().GetComponent<RectTransform>();
    rect.anchorMin = control.anchorMin;
    rect.anchorMax = control.anchorMax;
    rect.pivot = control.pivot;
    rect.SetAnchoredPosition(control.anchoredPosition());
    rect.sizeDelta = control.sizeDelta;
}

}  // namespace

void BuildPowerUps(GameObject& hud, GameUIController& screen) {
    GameUIController* s = &screen;

    // The shield: a radial fill empties over it while a shield runs.
    Button& shield =
        IconButton(hud, "shield_button", ColumnSlot(0), icon::kShield, [s] { s->shield_Active(); });
    GameObject& shieldObject = shield.gameObject();
    Label(shieldObject, "ShieldLabel", "SHIELD");
    Image& filler = MakeImage(shieldObject, "shield_filler", Place::Fill(), palette::kBackdrop);
    filler.shape = ImageShape::Ellipse;
    filler.type = Image::Type::Filled;
    filler.fillMethod = Image::FillMethod::Radial360;
    filler.fillOrigin = 2;
    filler.raycastTarget = false;
    filler.gameObject().SetActive(false);
    screen.shield_button = &shield;
    screen.shield_filler = &filler.gameObject();
    screen.shield_numbers = &CountBadge(shieldObject, "shield_numbers", screen.shield_Text);
    screen.shield_ADSBTN = &VideoBadge(shieldObject, "shield_ADSBTN");

    // The hurdle removal: its label counts the five seconds, else says "AD".
    GameObject& countdownObject = MakeRect(hud, "HurdleRemoval", Place::Fill());
    Button& hurdles =
        IconButton(countdownObject, "hideHurdel", ColumnSlot(1), icon::kClearObstacles, nullptr);
    GameObject& hurdlesObject = hurdles.gameObject();
    Text& hurdleLabel = Label(hurdlesObject, "timerText", CountdownTimer::kIdleLabel);
    screen.hideHurdel = &hurdles;
    screen.hurdle_number_btn = &CountBadge(hurdlesObject, "hurdle_number_btn", screen.hurdle_number_txt);
    screen.hurdle_ADS_btn = &VideoBadge(hurdlesObject, "hurdle_ADS_btn");

    // The timed gift offer.
    GameObject& offerObject = MakeRect(hud, "GamePlay_Timer", Place::Fill());
    Button& gift = IconButton(offerObject, "RewardedButton", ColumnSlot(2), icon::kGift,
                              [s] { s->run_rewaded_Gameplay(); });
    GameObject& giftObject = gift.gameObject();
    Text& clock = Label(giftObject, "TimerText", "00:20");
    giftObject.AddComponent<Animator>();
    auto& offer = offerObject.AddComponent<GamePlay_Timer>();
    offer.TimerButton = &giftObject;
    offer.TimerText = &clock;
    offer.RewardedButton = &gift;
    offer.startTimerOnStart = true;

    // Opens the store on its characters.
    Button& store =
        IconButton(hud, "CharStore_button", ColumnSlot(3), icon::kStore, [s] { s->ShopButton(); });
    screen.CharStore_button = &store;

    // The gift's thanks, for a moment.
    Image& popup = Plate(hud, "rewarded_GamePlay", Place::Centre({0, 420}, {700, 160}));
    popup.raycastTarget = false;
    Text& thanks = CoinAmount(popup.gameObject(), "GiftCoins", Place::Centre({0, 0}, {560, 110}), "GIFT", 80);
    thanks.text = "+" + std::to_string(GameUIController::kGiftCoins);
    thanks.color = palette::kOnPlate;
    popup.gameObject().SetActive(false);
    screen.rewarded_GamePlay = &popup.gameObject();

    // Over every HUD control, built last so that it lies on top of them.
    GameObject& blocker = MakeRect(hud, "ButtonsTrigger", Place::Fill());
    const char* covered[] = {"TopBar", "skipButton", "replayButton"};
    for (const char* name : covered)
        if (Transform* control = hud.transform().Find(name))
            Cover(blocker, name, *control->gameObject().GetComponent<RectTransform>());
    Cover(blocker, "shield_button", *shieldObject.GetComponent<RectTransform>());
    Cover(blocker, "hideHurdel", *hurdlesObject.GetComponent<RectTransform>());
    Cover(blocker, "RewardedButton", *giftObject.GetComponent<RectTransform>());
    blocker.SetActive(false);

    auto& countdown = countdownObject.AddComponent<CountdownTimer>();
    countdown.timerText = &hurdleLabel;
    countdown.startButton = &hurdles;
    countdown.replay = screen._ReplayButton;
    countdown.setting = screen.settingsButton;
    countdown.skip = screen.skipButton;
    if (Transform* pause = hud.transform().Find("TopBar/PauseButton"))
        countdown.pause = pause->gameObject().GetComponent<Button>();
    countdown.shield_button = &shield;
    countdown.ButtonsTrigger = &blocker;
}

}  // namespace velmora::content::ui
