#include "content/ui/game_canvases.h"

#include "content/ui/ui_builder.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/device/device_info.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/game_ui_controller.h"
#include "presentation/tutorial_controller.h"
#include "presentation/ui_controller.h"

namespace velmora::content::ui {
namespace {

// Sorting orders: the input surface lies below everything, the fade above.
constexpr int kHudOrder = 10;
constexpr int kPanelsOrder = 20;
constexpr int kResultOrder = 30;
constexpr int kTutorialOrder = 40;
constexpr int kFadeOrder = 1000;

constexpr Vec2 kDialogBox{860, 1000};
constexpr Vec2 kWideButton{560, 150};
constexpr Vec2 kSmallButton{300, 130};

Place TopBar() {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}};
}

void BuildHud(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "GameplayCanvas", kHudOrder);
    GameObject& root = canvas.gameObject();
    GameUIController* s = &screen;

    GameObject& bar = MakeRect(root, "TopBar", TopBar());
    screen.safeAreaPanel = bar.GetComponent<RectTransform>();
    MakeButton(bar, "PauseButton", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {140, 140}}, "II",
               [s] { s->PauseGame(); });
    screen.levelText = &MakeText(bar, "LevelText", Place::Centre({0, 0}, {520, 120}), "LEVEL 1", 72);
    screen.levelText->bold = true;
    screen.settingsButton =
        &MakeButton(bar, "settingsButton", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {140, 140}}, "SET",
                    [s] { s->ShowSettingPanel(); });
    screen._TotalCoins =
        &MakeText(bar, "TotalCoinsText", {{1, 0}, {1, 0}, {1, 1}, {-40, -10}, {320, 80}}, "0", 56);
    screen._TotalCoins->alignment = TextAnchor::MiddleRight;

    // Slides in from the right edge after the first move of a level.
    Button& replay = MakeButton(root, "replayButton",
                                {{1, 0}, {1, 0}, {1, 0}, GameUIController::kReplayHidden, {180, 180}},
                                "REPLAY", [s] { s->ReplayGameplay(); });
    screen.replayButton = &replay;
    screen._ReplayButton = &replay;

    screen.skipButton = &MakeButton(root, "skipButton", {{0, 0}, {0, 0}, {0, 0}, {40, 470}, {220, 150}},
                                    "SKIP", [s] { s->SkipButton(); });
    // Shown when play begins.
    screen._Allbuttons = {&screen.skipButton->gameObject(), &screen.settingsButton->gameObject()};
    for (GameObject* button : screen._Allbuttons)
        button->SetActive(false);

    GameObject& trigger = MakeImage(root, "imgTrigger", Place::Fill(), Color{0, 0, 0, 0}).gameObject();
    trigger.SetActive(false);
    screen.imgTrigger = &trigger;

    GameObject& dev =
        MakeImage(root, "devPanel", {{0, 1}, {0, 1}, {0, 1}, {20, -230}, {320, 420}}, kPanelColor)
            .gameObject();
    MakeButton(dev, "FirstLevelButton", Place::Centre({0, 130}, {280, 110}), "FIRST",
               [s] { s->FirstLevelButton(); });
    MakeButton(dev, "PreviousLevel", Place::Centre({0, 0}, {280, 110}), "PREVIOUS",
               [s] { s->PreviousLevel(); });
    MakeButton(dev, "HideButton", Place::Centre({0, -130}, {280, 110}), "HIDE", [s] { s->HideButton(); });
    dev.SetActive(DeviceInfo::isDevelopmentBuild());
    screen.devPanel = dev.GetComponent<RectTransform>();

    screen.mainCanvas = &canvas;
    screen.mainPanel = root.GetComponent<RectTransform>();
    screen.mainCanvasScaler = root.GetComponent<CanvasScaler>();
    screen.gamePanels.push_back(&canvas);
}

Canvas& BuildPause(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "PauseCanvas", kPanelsOrder);
    GameObject& box = MakeDialog(canvas.gameObject(), "PAUSED", kDialogBox);
    GameUIController* s = &screen;
    MakeButton(box, "ResumeButton", Place::Centre({0, 150}, kWideButton), "RESUME", [s] { s->ResumeGame(); });
    MakeButton(box, "PauseReplayButton", Place::Centre({0, -30}, kWideButton), "REPLAY",
               [s] { s->ReplayGameplay(); });
    MakeButton(box, "PauseHomeButton", Place::Centre({0, -210}, kWideButton), "HOME", [s] { s->loadHome(); });
    return canvas;
}

Canvas& BuildLevelFailed(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "LevelFailedCanvas", kPanelsOrder);
    GameObject& box = MakeDialog(canvas.gameObject(), "LEVEL FAILED", kDialogBox);
    GameUIController* s = &screen;
    MakeButton(box, "ReplayLevelButton", Place::Centre({0, 150}, kWideButton), "REPLAY",
               [s] { s->ReplayLevelButton(); });
    MakeButton(box, "SkipLevelButton", Place::Centre({0, -30}, kWideButton), "SKIP LEVEL",
               [s] { s->SkipButton(); });
    MakeButton(box, "FailHomeButton", Place::Centre({0, -210}, kWideButton), "HOME", [s] { s->loadHome(); });
    return canvas;
}

// Shown by the reward flows after the win dialog; it offers the same ways on.
Canvas& BuildLevelComplete(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "LevelCompleteCanvas", kPanelsOrder);
    GameObject& box = MakeDialog(canvas.gameObject(), "LEVEL COMPLETE", kDialogBox);
    GameUIController* s = &screen;
    screen.level_CoinText = &MakeText(box, "LevelCoinText", Place::Centre({0, 170}, {600, 100}), "0", 64);
    MakeButton(box, "CompleteNextButton", Place::Centre({0, -30}, kWideButton), "NEXT",
               [s] { s->NextLevelButton(); });
    MakeButton(box, "CompleteHomeButton", Place::Centre({-170, -220}, kSmallButton), "HOME",
               [s] { s->loadHome(); });
    MakeButton(box, "CompleteReplayButton", Place::Centre({170, -220}, kSmallButton), "REPLAY",
               [s] { s->ReplayLevelButton(); });
    return canvas;
}

Canvas& BuildSettings(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "SettingsCanvas", kPanelsOrder);
    GameObject& box = MakeDialog(canvas.gameObject(), "SETTINGS", kDialogBox);
    GameUIController* s = &screen;
    Button& close = MakeButton(box, "CloseSettingsButton", Place::Centre({0, -300}, kWideButton), "CLOSE",
                               [s] { s->cross_setting_ads(); });
    close.onClick.AddListener([s] { s->ShowMainPanel(); });
    return canvas;
}

// The win dialog: the coins of the win, and after a second the ways on.
void BuildWinDialog(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "level_win_Ad_Pannel", kResultOrder);
    GameObject& box = MakeDialog(canvas.gameObject(), "LEVEL COMPLETE", kDialogBox);
    GameUIController* s = &screen;
    screen._LevelCoins = &MakeText(box, "LevelCoinsText", Place::Centre({0, 200}, {600, 120}), "0", 96);
    screen._TotalCash = &MakeText(box, "TotalCashText", Place::Centre({0, 90}, {600, 80}), "0", 48);
    screen.NextButton = &MakeButton(box, "NextButton", Place::Centre({0, -90}, kWideButton), "NEXT", [s] {
                             s->NextLevelButton();
                         }).gameObject();
    screen.HomeButton =
        &MakeButton(box, "HomeButton", Place::Centre({-170, -290}, kSmallButton), "HOME", [s] {
             s->loadHome();
         }).gameObject();
    screen.ReplayButton =
        &MakeButton(box, "ReplayButton", Place::Centre({170, -290}, kSmallButton), "REPLAY", [s] {
             s->ReplayLevelButton();
         }).gameObject();
    canvas.gameObject().SetActive(false);
    screen.level_win_Ad_Pannel = &canvas.gameObject();
}

// The offer after a pedestrian was hit; declining it opens the level-failed canvas.
void BuildFailOffer(Runtime& runtime, GameUIController& screen) {
    Canvas& canvas = MakeCanvas(runtime, "level_Fail_Ad_Pannel", kResultOrder);
    GameObject& panel = canvas.gameObject();
    GameObject& box = MakeDialog(panel, "OOPS!", kDialogBox);
    MakeText(box, "Message", Place::Centre({0, 120}, {760, 200}), "A car ran into a pedestrian", 56);
    GameUIController* s = &screen;
    GameObject* offer = &panel;
    Button& missOut = MakeButton(box, "missout_btn", Place::Centre({0, -250}, kWideButton), "NO THANKS",
                                 [offer] { offer->SetActive(false); });
    missOut.onClick.AddListener([s] { s->show_Level_Fail(); });
    panel.SetActive(false);
    screen.level_Fail_Ad_Pannel = &panel;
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
}

void BuildBlackFade(Runtime& runtime, UIController& front) {
    Canvas& canvas = MakeCanvas(runtime, "BlackFadeCanvas", kFadeOrder);
    Image& black = MakeImage(canvas.gameObject(), "BlackFadePanel", Place::Fill(), Color{0, 0, 0, 1});
    // The fade never stands between a finger and the game.
    black.raycastTarget = false;
    front.blackFadeCanvas = &canvas;
    front.blackFadePanel = &black;
}

void BuildTutorialCanvas(Runtime& runtime, TutorialController& tutorial) {
    Canvas& canvas = MakeCanvas(runtime, "TutorialCanvas", kTutorialOrder);
    // The pointer hand hangs from the lower-left corner, so its anchored
    // position is a point of the canvas measured from there; its pivot is the fingertip.
    Image& pointer = MakeImage(canvas.gameObject(), "PointerImage",
                               {{0, 0}, {0, 0}, {0.35f, 0.9f}, {0, 0}, {120, 160}}, Color{1, 1, 1, 0});
    pointer.sprite = "pointer";
    pointer.raycastTarget = false;
    canvas.SetEnabled(false);
    tutorial.tutorialCanvas = &canvas;
    tutorial.tutorialCanvasRect = canvas.gameObject().GetComponent<RectTransform>();
    tutorial.pointerImage = &pointer;
}

}  // namespace velmora::content::ui
