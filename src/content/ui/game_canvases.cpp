#include "content/ui/game_canvases.h"

#include <string>
#include <vector>

#include "ads/screen_ad_arrangement.h"
#include "content/ui/power_ups.h"
#include "content/ui/reward_panels.h"
#include "content/ui/tutorial_hint.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/device/device_info.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/banner_room.h"
#include "presentation/game_ui_controller.h"
#include "presentation/hint_controller.h"
#include "presentation/tutorial_controller.h"
#include "presentation/ui_controller.h"

namespace velmora::content::ui {
namespace {

// Sorting orders: the input surface lies below everything, the fade above.
constexpr int kHudOrder = 10;
constexpr int kPanelsOrder = 20;
// The tutorial hint lies under the dialogs, which hide it.
constexpr int kTutorialOrder = 15;
constexpr int kFadeOrder = 1000;

constexpr Vec2 kDialogBox{900, 900};
constexpr float kVeilAlpha = 0.7f;
constexpr float kVeilTime = 0.4f;
constexpr float kHudIcon = 150;

Place TopBar() {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 220}};
}

// A button of a dialog: centred, `y` units above the box's middle.
Place Row(float y, Vec2 size = kWideButton) {
    return Place::Centre({0, y}, size);
}

void BuildHud(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "GameplayCanvas", kHudOrder);
    GameObject& root = canvas.gameObject();
    root.AddComponent<GamePlay_AdManager>();
    root.AddComponent<BannerRoom>();
    GameUIController* s = &screen;

    GameObject& bar = MakeRect(root, "TopBar", TopBar());
    screen.safeAreaPanel = bar.GetComponent<RectTransform>();
    IconButton(bar, "PauseButton", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {kHudIcon, kHudIcon}},
               icon::kPause, [s] { s->PauseGame(); });
    // Straight over the sky or the lot: rimmed so that it reads on either.
    screen.levelText =
        &Words(bar, "LevelText", Place::Centre({0, 0}, {560, 130}), "LEVEL 1", 80, palette::kOnPlate, 5);
    screen.settingsButton =
        &IconButton(bar, "settingsButton", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {kHudIcon, kHudIcon}},
                    icon::kSettings, [s] { s->ShowSettingPanel(); });
    screen._TotalCoins =
        &CoinCounterPlate(bar, "TotalCoins", {{1, 0}, {1, 0}, {1, 1}, {-40, -10}, {330, 100}});

    // Slides in from the right edge after the first move of a level.
    Button& replay = IconButton(root, "replayButton",
                                {{1, 0}, {1, 0}, {1, 0}, GameUIController::kReplayHidden, {180, 180}},
                                icon::kReplay, [s] { s->ReplayGameplay(); });
    screen.replayButton = &replay;
    screen._ReplayButton = &replay;

    screen.skipButton = &SecondaryButton(
        root, "skipButton", {{0, 0}, {0, 0}, {0, 0}, {40, 470}, {280, 150}}, "SKIP", [s] { s->SkipButton(); },
        icon::kSkip);
    // Shown when play begins.
    screen._Allbuttons = {&screen.skipButton->gameObject(), &screen.settingsButton->gameObject()};
    // The hint, above the skip button: the next swipe of a shortest solution,
    // shown by the tutorial's pointer. Only where the program has a search for it.
    if (HintController::HasSearch()) {
        auto& hint = root.AddComponent<HintController>();
        Button& button = IconButton(root, "HintButton", {{0, 0}, {0, 0}, {0, 0}, {40, 720}, {180, 180}},
                                    icon::kHint, [&hint] { hint.RequestHint(); });
        hint.priceText =
            &Words(button.gameObject(), "HintPrice", {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 10}, {220, 60}},
                   "FREE", 44, palette::kOnPlate, 4);
        screen._Allbuttons.push_back(&button.gameObject());
    }
    for (GameObject* button : screen._Allbuttons)
        button->SetActive(false);

    GameObject& trigger = MakeImage(root, "imgTrigger", Place::Fill(), Color{0, 0, 0, 0}).gameObject();
    trigger.SetActive(false);
    screen.imgTrigger = &trigger;

    BuildPowerUps(root, screen);

    GameObject& dev = Panel(root, "devPanel", {{0, 1}, {0, 1}, {0, 1}, {20, -250}, {360, 470}}).gameObject();
    SecondaryButton(dev, "FirstLevelButton", Place::Centre({0, 145}, {300, 120}), "FIRST",
                    [s] { s->FirstLevelButton(); });
    SecondaryButton(dev, "PreviousLevel", Place::Centre({0, 0}, {300, 120}), "PREVIOUS",
                    [s] { s->PreviousLevel(); });
    SecondaryButton(dev, "HideButton", Place::Centre({0, -145}, {300, 120}), "HIDE",
                    [s] { s->HideButton(); });
    dev.SetActive(DeviceInfo::isDevelopmentBuild());
    screen.devPanel = dev.GetComponent<RectTransform>();

    screen.mainCanvas = &canvas;
    screen.mainPanel = root.GetComponent<RectTransform>();
    screen.mainCanvasScaler = root.GetComponent<CanvasScaler>();
    screen.gamePanels.push_back(&canvas);
}

Canvas& BuildPause(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "PauseCanvas", kPanelsOrder);
    GameObject& box = Dialog(canvas.gameObject(), "PAUSED", kDialogBox);
    GameUIController* s = &screen;
    PrimaryButton(
        box, "ResumeButton", Row(120), "RESUME", [s] { s->ResumeGame(); }, icon::kPlay);
    SecondaryButton(
        box, "PauseReplayButton", Row(-80), "REPLAY", [s] { s->ReplayGameplay(); }, icon::kReplay);
    SecondaryButton(
        box, "PauseHomeButton", Row(-280), "HOME", [s] { s->loadHome(); }, icon::kHome);
    return canvas;
}

Canvas& BuildLevelFailed(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "LevelFailedCanvas", kPanelsOrder);
    GameObject& box = Dialog(canvas.gameObject(), "LEVEL FAILED", kDialogBox);
    GameUIController* s = &screen;
    Caption(box, "Message", Place::Centre({0, 190}, {700, 90}), "Mind the people on the road!", 44);
    PrimaryButton(
        box, "ReplayLevelButton", Row(40), "REPLAY", [s] { s->ReplayLevelButton(); }, icon::kReplay);
    SecondaryButton(
        box, "SkipLevelButton", Row(-140), "SKIP LEVEL", [s] { s->SkipButton(); }, icon::kSkip);
    SecondaryButton(
        box, "FailHomeButton", Row(-320), "HOME", [s] { s->loadHome(); }, icon::kHome);
    return canvas;
}

// Shown by the reward flows after the win dialog; it offers the same ways on,
// and a bonus of its own.
Canvas& BuildLevelComplete(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "LevelCompleteCanvas", kPanelsOrder);
    GameObject& box = Dialog(canvas.gameObject(), "LEVEL COMPLETE", {900, 1000});
    GameUIController* s = &screen;
    screen.level_CoinText = &CoinAmount(box, "LevelCoinText", Place::Centre({0, 235}, {620, 120}), "TOTAL");
    AddCompleteBonus(canvas, box);
    PrimaryButton(
        box, "CompleteNextButton", Row(-100), "NEXT", [s] { s->NextLevelButton(); }, icon::kNext);
    SecondaryButton(
        box, "CompleteHomeButton", Place::Centre({-200, -320}, kHalfButton), "HOME", [s] { s->loadHome(); },
        icon::kHome);
    SecondaryButton(
        box, "CompleteReplayButton", Place::Centre({200, -320}, kHalfButton), "REPLAY",
        [s] { s->ReplayLevelButton(); }, icon::kReplay);
    return canvas;
}

Canvas& BuildSettings(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "SettingsCanvas", kPanelsOrder);
    GameObject& box = Dialog(canvas.gameObject(), "SETTINGS", kDialogBox);
    GameUIController* s = &screen;
    Button& close = PrimaryButton(
        box, "CloseSettingsButton", Row(-310), "CLOSE", [s] { s->cross_setting_ads(); }, icon::kClose);
    close.onClick.AddListener([s] { s->ShowMainPanel(); });
    return canvas;
}

// A button of the game's canvases by its object's name, anywhere under them.
Button* FindButton(const std::vector<Canvas*>& canvases, const std::string& name) {
    std::vector<Transform*> open;
    for (Canvas* canvas : canvases)
        open.push_back(&canvas->transform());
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().name() == name)
            if (auto* button = t->gameObject().GetComponent<Button>())
                return button;
        for (int i = 0; i < t->childCount(); ++i)
            open.push_back(t->GetChild(i));
    }
    return nullptr;
}

// Next level, replay, skip and home rebuild the board at once: a veil of the
// fade's black, clearing in a moment, makes the change a fade rather than a
// cut. Only the look: the board is rebuilt as the buttons' actions say.
void VeilBoardChanges(UIController& front) {
    Canvas* canvas = front.blackFadeCanvas;
    Image* black = front.blackFadePanel;
    auto veil = [canvas, black] {
        if (canvas->enabled())
            return;  // the scene's own fade is under way
        canvas->SetEnabled(true);
        black->color = Color{0, 0, 0, kVeilAlpha};
        Tween::Fade(*black, 0.0f, kVeilTime).SetEase(Ease::QuadIn).OnComplete([canvas] {
            canvas->SetEnabled(false);
        });
    };
    GameUIController& screen = *front.gameUI;
    for (GameObject* button : {screen.NextButton, screen.ReplayButton, screen.HomeButton})
        button->GetComponent<Button>()->onClick.AddListener(veil);
    screen.replayButton->onClick.AddListener(veil);
    screen.skipButton->onClick.AddListener(veil);
    for (const char* name :
         {"PauseReplayButton", "PauseHomeButton", "ReplayLevelButton", "SkipLevelButton", "FailHomeButton",
          "CompleteNextButton", "CompleteHomeButton", "CompleteReplayButton"})
        if (Button* button = FindButton(screen.gamePanels, name))
            button->onClick.AddListener(veil);
}

}  // namespace

void BuildGamePanels(Runtime& runtime, GameUIController& screen) {
    BuildHud(runtime, screen);
    screen.gamePanels.push_back(&BuildPause(runtime, screen));
    screen.gamePanels.push_back(&BuildLevelFailed(runtime, screen));
    screen.gamePanels.push_back(&BuildLevelComplete(runtime, screen));
    screen.gamePanels.push_back(&BuildSettings(runtime, screen));
    for (size_t i = 1; i < screen.gamePanels.size(); ++i)
        screen.gamePanels[i]->SetEnabled(false);
    BuildWinDialog(runtime, screen);
    BuildFailOffer(runtime, screen);
    BuildMultiplierCanvas(runtime, screen);
}

void BuildBlackFade(Runtime& runtime, UIController& front) {
    Canvas& canvas = MakeCanvas(runtime, "BlackFadeCanvas", kFadeOrder);
    Image& black = MakeImage(canvas.gameObject(), "BlackFadePanel", Place::Fill(), Color{0, 0, 0, 1});
    // The fade never stands between a finger and the game.
    black.raycastTarget = false;
    front.blackFadeCanvas = &canvas;
    front.blackFadePanel = &black;
    VeilBoardChanges(front);
}

void BuildTutorialCanvas(Runtime& runtime, TutorialController& tutorial) {
    Canvas& canvas = MakeCanvas(runtime, "TutorialCanvas", kTutorialOrder);
    GameObject& root = canvas.gameObject();
    // The pointer hand hangs from the lower-left corner, so its anchored
    // position is a point of the canvas measured from there; the hint keeps
    // its pivot off the hand, beside the car.
    Image& pointer = Icon(root, "PointerImage", {{0, 0}, {0, 0}, {0.45f, 0.92f}, {0, 0}, {170, 170}},
                          icon::kPointingHand, Color{1, 1, 1, 0});
    pointer.shadow = {{6, -8}, 0, Color{0.02f, 0.03f, 0.08f, 0.7f}};
    Image& arrow = Icon(root, "HintArrow", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {150, 150}}, icon::kArrowUp,
                        palette::kCoin);
    arrow.color.a = 0;
    arrow.shadow = {{0, -8}, 0, palette::kCoinRim};
    auto& hint = root.AddComponent<TutorialHint>();
    hint.canvas = &canvas;
    hint.group = &root.AddComponent<CanvasGroup>();
    hint.group->blocksRaycasts = false;
    hint.pointer = &pointer;
    hint.arrow = &arrow;
    canvas.SetEnabled(false);
    tutorial.tutorialCanvas = &canvas;
    tutorial.tutorialCanvasRect = root.GetComponent<RectTransform>();
    tutorial.pointerImage = &pointer;
}

}  // namespace velmora::content::ui
