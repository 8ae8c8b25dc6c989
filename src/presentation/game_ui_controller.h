#pragma once
// The in-game screen: switches the five in-game canvases (gameplay HUD, pause,
// level failed, level complete, settings), shows the level number and the coin
// balance, runs the buttons of those canvases, stages the win and the fail with
// their delays, and places the pedestrian group of the current level. It also
// holds the two flags the board shares: a win has been declared, a fail raised.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "presentation/ui_canvas_abstract.h"

namespace velmora {

class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;

enum class GamePanelType {
    None = 0,
    Pause = 1,
    GameOver = 2,
    GameComplete = 3,
    GameFail = 4,
    Objective = 5,
    Main = 6,
    Setting = 7,
    resume = 8,
};

std::string_view GamePanelTypeName(GamePanelType type);

class GameUIController : public UICanvasAbstract {
  public:
    // Indices into gamePanels.
    static constexpr int kMainCanvas = 0;
    static constexpr int kPauseCanvas = 1;
    static constexpr int kFailCanvas = 2;
    static constexpr int kCompleteCanvas = 3;
    static constexpr int kSettingsCanvas = 4;

    static constexpr float kCompleteDialogDelay = 1.0f;
    static constexpr float kDialogButtonsDelay = 1.0f;
    static constexpr float kPeopleDelay = 1.2f;
    static constexpr float kReEnableDelay = 1.0f;
    static constexpr float kSkipGuard = 1.0f;
    static constexpr int kWinDialogCoins = 100;
    static constexpr int kDevelopmentCash = 100000000;
    // Levels whose pedestrian group is shown, by actual level index.
    static constexpr int kFirstPeopleLevel = 14;
    static constexpr int kLastPeopleLevel = 71;
    static constexpr int kPeopleCharacters = 9;
    static constexpr int kShieldLevel = 14;
    static inline const Vec2 kReplayShown{0.0f, 470.0f};
    static inline const Vec2 kReplayHidden{200.0f, 470.0f};
    static constexpr float kReplaySlide = 0.5f;

    // The win dialog has been asked for; a later coin opens nothing.
    static bool isFinish;
    // A fail has been raised (a pedestrian hit); cleared by every move request.
    static bool isLevelFail;

    // Authored on the scene object.
    std::vector<Canvas*> gamePanels;  // at least five, in the order of the k...Canvas indices
    RectTransform* safeAreaPanel = nullptr;
    Text* levelText = nullptr;
    Text* storeAmountText = nullptr;
    Text* level_CoinText = nullptr;
    Text* _TotalCoins = nullptr;
    Text* _TotalCash = nullptr;
    Text* _LevelCoins = nullptr;
    Button* replayButton = nullptr;
    Button* _ReplayButton = nullptr;
    Button* hideHurdel = nullptr;
    Button* skipButton = nullptr;
    Button* settingsButton = nullptr;
    std::vector<GameObject*> _Allbuttons;
    GameObject* NextButton = nullptr;
    GameObject* HomeButton = nullptr;
    GameObject* ReplayButton = nullptr;
    GameObject* level_win_Ad_Pannel = nullptr;
    GameObject* level_Fail_Ad_Pannel = nullptr;
    GameObject* imgTrigger = nullptr;
    RectTransform* devPanel = nullptr;
    // One pedestrian group per level index; entry k + 1 walks beside actual level k.
    std::vector<GameObject*> people;
    // The shield power-up and the rewarded extras.
    Button* shield_button = nullptr;
    Button* CharStore_button = nullptr;
    GameObject* shield_filler = nullptr;  // radial fill over the shield button while a shield runs
    GameObject* shield_numbers = nullptr;
    Text* shield_Text = nullptr;
    GameObject* shield_ADSBTN = nullptr;
    GameObject* hurdle_number_btn = nullptr;
    Text* hurdle_number_txt = nullptr;
    GameObject* hurdle_ADS_btn = nullptr;
    GameObject* rewarded_GamePlay = nullptr;  // shown for a moment after the gift

    // Run-time state.
    int levelCashSaved = 0;
    int temp = 0;
    bool isSkipped = false;

    void Show() override {}
    void Hide() override {}

    // Called by other parts of the game.
    void ShowGameCompletePanel();
    void ShowGameFailPanel();
    void loadPeopleWithCurrentLevel(int k);
    void hidepeopleAagain();
    // Shows stored "activelevel" + 1, whatever it is given.
    void SetLevelText(int level);
    void SetReplayButtonVisibility(bool isShown);
    void SetSkipButtonVisibility(bool isShown);
    void levelCashFunction(int levelcash);
    // Exactly one canvas, or none, is enabled afterwards.
    void SetGamePanelActive(GamePanelType panelType, bool active);

    // Button actions.
    void PauseGame();
    void ResumeGame();
    void loadHome();
    void ReplayGameplay();
    void ReplayLevelButton();
    void NextLevelButton();
    void SkipButton();
    void ShopButton();
    void ShowSettingPanel();
    void cross_setting_ads();
    void ShowMainPanel();
    void ShowGameplayCanvas();
    void HideGameCompletePanel();
    void HideAllPanels();
    void show_levelWin_Pannel();
    void show_Level_Fail();
    void Show_InterstitialAD_ONYES();
    void Show_MaxReward() {}
    void FirstLevelButton();
    void PreviousLevel();
    void HideButton();

    // The reward of the skip button's video.
    void skipcallback();

    // The shield and the rewarded extras, and the rewards of their videos.
    static constexpr float kShieldSeconds = 13.0f;
    static constexpr int kGiftCoins = 50;
    static constexpr float kGiftPopupSeconds = 3.0f;
    void shield_Active();
    void run_rewaded_Gameplay();
    void DoublelevelCashFunction();
    void RewardedAD_ShieldGamePlay();
    void RewardedADGift_GamePlay();
    void Adcallback();
    // A shield runs: seconds of it left (0 when none).
    float ShieldSecondsLeft() const;

    // The slide multiplier's reward, and its delayed calls. Defined with the
    // multiplier in rewards/xmulti_reward.cpp: the rewards layer builds on
    // this one, not the other way round.
    static constexpr float kShowVideoDelay = 0.1f;
    static constexpr float kXmultPopupSeconds = 3.0f;
    void x_multi_video();
    void Rewarded_XMultiple();
    void showvideo();
    void after_xmulti();
    void hide_xmult_popup();

    // Named delayed calls.
    void showLevelCOmplteDialog();
    void ShowHomeReplayButtons();
    void loadpeopel();
    void _ReEnableButton();
    void ResetSkip();

    // What the player sees on top: the win dialog or the fail offer when one is
    // up, else the name of the enabled canvas ("Main", "Pause", "GameFail",
    // "GameComplete", "Setting"), else nothing.
    std::optional<std::string> VisiblePanel() const;

    // The analytics event of a level end: "velmora_lvl_" + (actual level + 1) + suffix.
    static std::string LevelEventName(std::string_view suffix);

  protected:
    void Start() override;
    void Update() override;
    // The badges of the shield and hurdle-removal buttons.
    void FixedUpdate() override;

  private:
    Routine deactivate_Shield();
    Routine display_Rewarded_Pannel();
    void ApplyShieldUnlockRule();
    double shieldStart_ = 0;
    bool shieldRunning_ = false;

    void EnableTouch();
    void SetHudButtonsInteractable(bool interactable);
};

}  // namespace velmora
