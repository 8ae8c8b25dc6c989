#include "content/ui/reward_panels.h"

#include <string>

#include "content/ui/canvas_shown_switch.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/game_ui_controller.h"
#include "rewards/double_reward_timer_on_win.h"
#include "rewards/level_fail_script.h"
#include "rewards/main_double_reward.h"
#include "rewards/pannel_timmer.h"
#include "rewards/xmulti_script.h"

namespace velmora::content::ui {
namespace {

// Over the in-game canvases; the multiplier over the win dialog it replaces.
constexpr int kRewardOrder = 30;
constexpr int kMultiplierOrder = 35;

constexpr Vec2 kWinBox{900, 1220};
constexpr Vec2 kFailBox{900, 980};
constexpr Vec2 kMissOut{480, 140};
constexpr Vec2 kMultiplierBox{960, 1100};
constexpr Vec2 kStrip{780, 130};

Place Row(float y, Vec2 size = kWideButton) {
    return Place::Centre({0, y}, size);
}

// Seconds left in a coin, at the right end of a strip or on its own.
Text& CountdownCoin(GameObject& parent, const std::string& name, const Place& place) {
    Image& coin = MakeImage(parent, name + "Coin", place, palette::kCoin);
    coin.shape = ImageShape::Ellipse;
    coin.shadow = {{0, -6}, 2, palette::kCoinRim};
    coin.raycastTarget = false;
    Text& seconds = Words(coin.gameObject(), name, Place::Fill(), "", static_cast<int>(place.size.y * 0.6f),
                          palette::kInk);
    seconds.raycastTarget = false;
    return seconds;
}

// A dark strip of words with a countdown coin at its right end.
Text& CountdownStrip(GameObject& parent, const std::string& name, const Place& place,
                     const std::string& words) {
    Image& strip = Plate(parent, name, place);
    // Solid on the paper of a dialog, where a see-through plate reads grey.
    strip.color = palette::kInk;
    const float h = place.size.y;
    Text& caption =
        Words(strip.gameObject(), "Words", {{0, 0}, {1, 1}, {0, 0.5f}, {h * 0.4f, 0}, {-h * 1.6f, -h * 0.3f}},
              words, static_cast<int>(h * 0.36f), palette::kOnPlate);
    caption.alignment = TextAnchor::MiddleLeft;
    caption.raycastTarget = false;
    return CountdownCoin(strip.gameObject(), "TimerText",
                         {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-h * 0.12f, 0}, {h * 0.86f, h * 0.86f}});
}

// What a watched video paid, over the upper part of a dialog; it takes no
// presses, so the ways on stay in reach while it shows.
GameObject& CoinsReceived(GameObject& box, const std::string& name, const Place& place,
                          const std::string& amount) {
    Image& panel = Panel(box, name, place);
    panel.raycastTarget = false;
    GameObject& object = panel.gameObject();
    Text& coins = CoinAmount(object, "Coins", Place::Centre({0, 40}, {520, 130}), "COINS", 96);
    coins.text = amount;
    Caption(object, "Received", Place::Centre({0, -80}, {600, 70}), "RECEIVED!", 48, palette::kInk)
        .raycastTarget = false;
    object.SetActive(false);
    return object;
}

}  // namespace

// The win dialog: the coins of the win and their doubling, a bonus video
// counting down under them, and after a second the ways on. Each way on
// closes the dialog with its action.
void BuildWinDialog(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "level_win_Ad_Pannel", kRewardOrder);
    GameObject& panel = canvas.gameObject();
    GameObject& box = Dialog(panel, "LEVEL COMPLETE", kWinBox);
    GameUIController* s = &screen;
    GameObject* dialog = &panel;
    screen._LevelCoins =
        &CoinAmount(box, "LevelCoinsText", Place::Centre({0, 340}, {640, 130}), "EARNED", 96);
    screen._TotalCash = &CoinAmount(box, "TotalCashText", Place::Centre({0, 225}, {520, 90}), "TOTAL", 60);
    SecondaryButton(
        box, "DoublelevelCashFunction", Row(85, {600, 140}), "DOUBLE", [s] { s->DoublelevelCashFunction(); },
        icon::kVideo);

    auto& bonus = panel.AddComponent<main_double_reward>();
    bonus.TimerText = &CountdownStrip(box, "BonusOffer", Row(-65, kStrip), "+200 BONUS VIDEO IN");
    bonus.coin_Reward_Pannel =
        &CoinsReceived(box, "coin_Reward_Pannel", Place::Centre({0, 275}, {820, 300}), "+200");

    auto close = [dialog] { dialog->SetActive(false); };
    Button& next = PrimaryButton(box, "NextButton", Row(-230), "NEXT", close, icon::kNext);
    next.onClick.AddListener([s] { s->NextLevelButton(); });
    Button& home = SecondaryButton(box, "HomeButton", Place::Centre({-200, -440}, kHalfButton), "HOME", close,
                                   icon::kHome);
    home.onClick.AddListener([s] { s->loadHome(); });
    Button& replay = SecondaryButton(box, "ReplayButton", Place::Centre({200, -440}, kHalfButton), "REPLAY",
                                     close, icon::kReplay);
    replay.onClick.AddListener([s] { s->ReplayLevelButton(); });
    screen.NextButton = &next.gameObject();
    screen.HomeButton = &home.gameObject();
    screen.ReplayButton = &replay.gameObject();
    panel.SetActive(false);
    screen.level_win_Ad_Pannel = &panel;
}

// The offer after a pedestrian was hit: a video to play on, counting down to
// itself, and a miss-out that comes into view on its own clock and opens the
// level-failed canvas.
void BuildFailOffer(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "level_Fail_Ad_Pannel", kRewardOrder);
    GameObject& panel = canvas.gameObject();
    GameObject& box = Dialog(panel, "OOPS!", kFailBox);
    Caption(box, "Message", Place::Centre({0, 215}, {720, 140}), "A car ran into\na pedestrian", 52,
            palette::kInk);
    auto& offer = panel.AddComponent<level_Fail_Script>();
    offer.TimerText = &CountdownCoin(box, "TimerText", Place::Centre({0, 55}, {150, 150}));
    PrimaryButton(
        box, "Rewarded_ONFAIL", Row(-110), "CONTINUE", [o = &offer] { o->Rewarded_ONFAIL(); }, icon::kVideo);

    GameObject& missOut = MakeRect(box, "MissOut", Row(-300, kMissOut));
    auto& timer = missOut.AddComponent<Pannel_Timmer>();
    timer.rewarded_levelFail_PANNEL = &panel;
    // The wait sits where the button comes, under its face.
    Caption(missOut, "Wait", Place::Centre({-50, 0}, {320, 80}), "NO THANKS IN", 40, palette::kMutedInk)
        .alignment = TextAnchor::MiddleRight;
    timer.timmer_Change_txt =
        &Caption(missOut, "timmer_Change_txt", Place::Centre({150, 0}, {80, 80}), "", 48, palette::kMutedInk);
    GameUIController* s = &screen;
    GameObject* dialog = &panel;
    Button& button = SecondaryButton(missOut, "missout_btn", Place::Centre({0, 0}, kMissOut), "NO THANKS",
                                     [dialog] { dialog->SetActive(false); });
    button.onClick.AddListener([s] { s->show_Level_Fail(); });
    timer.missout_btn = &button.gameObject();
    panel.SetActive(false);
    screen.level_Fail_Ad_Pannel = &panel;
}

void AddCompleteBonus(Canvas& canvas, GameObject& box) {
    GameObject& holder = MakeRect(box, "DoubleReward_TimerOnWin", Row(90, kStrip));
    auto& bonus = holder.AddComponent<DoubleReward_TimerOnWin>();
    bonus.TimerText =
        &CountdownStrip(holder, "BonusOffer", Place::Centre({0, 0}, kStrip), "+50 BONUS COINS IN");
    GameObject* strip = &holder;
    // Over the countdown's coin, once it has run out.
    const float h = kStrip.y;
    Button& missOut = IconButton(holder, "miss_Out",
                                 {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-h * 0.12f, 0}, {h * 0.86f, h * 0.86f}},
                                 icon::kClose, [strip] { strip->SetActive(false); });
    bonus.miss_Out = &missOut.gameObject();
    bonus.coin_Reward_Pannel =
        &CoinsReceived(box, "coin_Reward_Pannel", Place::Centre({0, 200}, {820, 300}), "+50");
    holder.SetActive(false);
    auto& shown = canvas.gameObject().AddComponent<CanvasShownSwitch>();
    shown.canvas = &canvas;
    shown.target = &holder;
}

// The slide multiplier: seven bands of x2 to x8 over a sweeping slider, the
// amount on offer, a video to collect it and a way to pass it up; after the
// video, the coins it paid.
void BuildMultiplierCanvas(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "MultiplierCanvas", kMultiplierOrder);
    GameObject& root = canvas.gameObject();
    auto& xmulti = root.AddComponent<XmultiScript>();
    GameObject& screenPanel = MakeRect(root, "maximium_reward_Pannel", Place::Fill());
    GameObject& box = Dialog(screenPanel, "MULTIPLY!", kMultiplierBox);
    xmulti.maximium_reward_Pannel = &screenPanel;
    xmulti.xmulty_panel = &box;
    // The win dialog's bonus video opens it.
    if (auto* bonus = screen.level_win_Ad_Pannel->GetComponent<main_double_reward>())
        bonus->maxiumium_Reward = &screenPanel;

    constexpr float kBandWidth = 118;
    constexpr float kBandsY = 250;
    const float left = -kBandWidth * (XmultiScript::kBands - 1) * 0.5f;
    for (int i = 0; i < XmultiScript::kBands; ++i) {
        const float x = left + kBandWidth * static_cast<float>(i);
        Image& marker = MakeImage(box, "x" + std::to_string(i + XmultiScript::kLowestMultiplier),
                                  Place::Centre({x, kBandsY}, {kBandWidth - 12, 110}), palette::kSecondary);
        marker.shape = ImageShape::RoundedRectangle;
        marker.cornerRadius = 30;
        marker.raycastTarget = false;
        Words(marker.gameObject(), "Label", Place::Fill(),
              "x" + std::to_string(i + XmultiScript::kLowestMultiplier), 52, palette::kOnButton)
            .raycastTarget = false;
        // Under the band: a coin-coloured bar marks the one the slider is on.
        Image& lit = MakeImage(marker.gameObject(), "Highlight",
                               {{0, 0}, {1, 0}, {0.5f, 1}, {0, -10}, {0, 18}}, palette::kCoin);
        lit.shape = ImageShape::RoundedRectangle;
        lit.cornerRadius = 9;
        lit.raycastTarget = false;
        lit.gameObject().SetActive(i == 0);
        xmulti.X_values.push_back(&marker.gameObject());
    }
    Image& track =
        MakeImage(box, "X_slider", Place::Centre({0, 125}, {kBandWidth * XmultiScript::kBands, 60}),
                  palette::kMutedInk);
    track.shape = ImageShape::RoundedRectangle;
    track.cornerRadius = 30;
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.SetMaxValue(XmultiScript::kTopValue);
    slider.SetWholeNumbers(true);
    // The sweep moves it; a finger does not.
    slider.interactable = false;
    xmulti.X_slider = &slider;

    xmulti.multy_text = &CoinAmount(box, "multy_text", Place::Centre({0, -10}, {640, 130}), "COINS", 96);
    xmulti.multy_text->text = "200";
    GameUIController* s = &screen;
    xmulti.max_Reward_Btn =
        &PrimaryButton(
             box, "max_Reward_Btn", Row(-185), "COLLECT", [s] { s->x_multi_video(); }, icon::kVideo)
             .gameObject();
    XmultiScript* x = &xmulti;
    GameObject* panel = &screenPanel;
    Button& pass = SecondaryButton(box, "close_xmulti", Row(-375, kHalfButton), "NO THANKS", [x] {
        x->close_xmulti();
        x->ShowInterstitialAD_();
    });
    pass.onClick.AddListener([s, panel] {
        s->show_levelWin_Pannel();
        panel->SetActive(false);
    });

    Image& popup = Panel(screenPanel, "xmult_rewarded_popup", Place::Centre({0, 0}, {820, 420}));
    Title(popup.gameObject(), "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-120, 120}}, "WELL DONE!", 80);
    xmulti.multy_text1 =
        &CoinAmount(popup.gameObject(), "multy_text1", Place::Centre({0, -60}, {560, 130}), "COINS", 96);
    xmulti.multy_text1->text = "200";
    popup.gameObject().SetActive(false);
    xmulti.xmult_rewarded_popup = &popup.gameObject();
    screenPanel.SetActive(false);
}

}  // namespace velmora::content::ui
