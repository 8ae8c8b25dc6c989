/*
 * Drives the in-game screen: it switches the canvases, refreshes the HUD, carries out the
 * level-end buttons and arranges the ads around them. Button actions typically reset the run's
 * flags, close the panel, destroy the level, ask GameController for another one, then open touch
 * and restore the play banners. Winning and failing each have two steps, first an ad panel and
 * then the canvas behind SetGamePanelActive. Progress, cash and touch flags live in the preference
 * store, while `isFinish` and `isLevelFail` are statics shared with other classes.
 */
#include "presentation/game_ui_controller.h"

#include <string>

#include "ads/all_ads_manager.h"
#include "ads/interstitial_ad_manager.h"
#include "level/environment_win_panel.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/device/device_info.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/ad_requests.h"
#include "presentation/menu_manager.h"
#include "presentation/optional_ui.h"
#include "presentation/store_ui_controller.h"
#include "presentation/ui_audio.h"
#include "presentation/ui_controller.h"
#include "traffic/movable_controller.h"

namespace velmora {

bool GameUIController::isFinish = false;
bool GameUIController::isLevelFail = false;

namespace {

// The statics outlive the scene's objects, so without this reset a failed level would still count
// as failed in the next scene until Start runs.
const bool kStaticsRegistered = Statics::OnSceneUnload([] {
    GameUIController::isFinish = false;
    GameUIController::isLevelFail = false;
});

PreferenceStore& Prefs() {
    return PreferenceStore::Current();
}

// The screens ask for ads through the ads manager and the interstitial
// manager, which live for the whole run; a scene built on its own has neither.
All_AdsManager* Ads() {
    return All_AdsManager::Instance;
}

void ShowInterstitialAd() {
    if (Interstitial_AdManager::Instance)
        Interstitial_AdManager::Instance->ShowInterstitialAd();
}

// The arrangement for play and menus: the two strips, no rectangle.
void AdaptiveBannerLayout() {
    All_AdsManager::rectangle_banner = false;
    All_AdsManager::banner_adaptive = true;
    AdRequests::ShowAdaptiveBanner();
    AdRequests::HideRectBanner();
    AdRequests::ShowBanner();
}

// The flags of the arrangement for panels; each panel shows its own banners.
void RectangleBannerLayout() {
    All_AdsManager::rectangle_banner = true;
    All_AdsManager::banner_adaptive = false;
}

}  // namespace

std::string_view GamePanelTypeName(GamePanelType type) {
    switch (type) {
        case GamePanelType::None:
            return "None";
        case GamePanelType::Pause:
            return "Pause";
        case GamePanelType::GameOver:
            return "GameOver";
        case GamePanelType::GameComplete:
            return "GameComplete";
        case GamePanelType::GameFail:
            return "GameFail";
        case GamePanelType::Objective:
            return "Objective";
        case GamePanelType::Main:
            return "Main";
        case GamePanelType::Setting:
            return "Setting";
        case GamePanelType::resume:
            return "resume";
    }
    // Reached only by a value cast from outside the enumeration.
    return "?";
}

std::string GameUIController::LevelEventName(std::string_view suffix) {
    // Ids count from 0 and names from 1: id 0 with "_win" gives "velmora_lvl_1_win". The sum is
    // made in a wider type, so the largest int can't overflow.
    return "velmora_lvl_" + std::to_string(static_cast<long long>(GameController::ActualLevelId()) + 1) +
           std::string(suffix);
}

std::optional<std::string> GameUIController::VisiblePanel() const {
    // The ad panels are objects of their own, not entries of `gamePanels`, and are reported ahead
    // of any canvas enabled at the same time.
    if (level_win_Ad_Pannel && level_win_Ad_Pannel->activeInHierarchy())
        return level_win_Ad_Pannel->name();
    if (level_Fail_Ad_Pannel && level_Fail_Ad_Pannel->activeInHierarchy())
        return level_Fail_Ad_Pannel->name();
    // Position in this table stands for the canvas index, so its order must follow the order of
    // `gamePanels`.
    static constexpr GamePanelType kByIndex[] = {GamePanelType::Main, GamePanelType::Pause,
                                                 GamePanelType::GameFail, GamePanelType::GameComplete,
                                                 GamePanelType::Setting};
    // Both bounds matter: a short canvas list is not overrun, and canvases beyond the table are
    // ignored. With two enabled, the lower index is reported.
    for (size_t i = 0; i < gamePanels.size() && i < std::size(kByIndex); ++i)
        if (gamePanels[i]->enabled())
            return std::string(GamePanelTypeName(kByIndex[i]));
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Start and the per-frame coin displays.

void GameUIController::Start() {
    UICanvasAbstract::Start();
    // A development build overwrites the stored cash at every start, so earnings there don't carry
    // over.
    if (DeviceInfo::isDevelopmentBuild())
        Prefs().SetInt(StoredKeys::kTotalCash, kDevelopmentCash);
    isLevelFail = false;
    ApplyShieldUnlockRule();
    isFinish = false;
    // The offset is negated: a safe area of 40 at the top puts the panel at (0, -40).
    if (safeAreaPanel)
        safeAreaPanel->SetAnchoredPosition(Vec2(0.0f, -UIController::SafeAreaTopOffset()));
}

void GameUIController::Update() {
    // The cash is read once and shared, so the four displays agree within a frame, and a purchase
    // or reward shows up without anyone notifying this class.
    const std::string cash = std::to_string(Prefs().GetInt(StoredKeys::kTotalCash));
    SetText(_TotalCoins, cash);
    SetText(_TotalCash, cash);
    SetText(storeAmountText, cash);
    SetText(level_CoinText, cash);
}

// ---------------------------------------------------------------------------
// The canvases.

void GameUIController::SetGamePanelActive(GamePanelType panelType, bool active) {
    // The line names GameComplete whatever the argument, as it always has.
    Log::Info("Complete panel check in panel activation : " +
              std::string(GamePanelTypeName(GamePanelType::GameComplete)));
    // All canvases go off before the switch, so two panels are never left on by one call, and None
    // or GameOver simply clears the screen. The cases index the list directly and need it fully
    // filled.
    for (Canvas* canvas : gamePanels)
        canvas->SetEnabled(false);
    switch (panelType) {
        case GamePanelType::Pause:
            gamePanels[kPauseCanvas]->SetEnabled(true);
            break;
        case GamePanelType::GameComplete:
            gamePanels[kCompleteCanvas]->SetEnabled(active);
            break;
        case GamePanelType::GameFail:
            gamePanels[kFailCanvas]->SetEnabled(active);
            break;
        // Both types share the settings canvas.
        case GamePanelType::Objective:
        case GamePanelType::Setting:
            gamePanels[kSettingsCanvas]->SetEnabled(active);
            break;
        case GamePanelType::Main:
            gamePanels[kMainCanvas]->SetEnabled(active);
            break;
        // The one case that touches the clock: time runs again and the main canvas returns,
        // whatever `active` says.
        case GamePanelType::resume:
            gamePanels[kPauseCanvas]->SetEnabled(false);
            GameTime().SetTimeScale(1);
            if (GameTime().timeScale() == 1)
                gamePanels[kMainCanvas]->SetEnabled(true);
            break;
        case GamePanelType::None:
        case GamePanelType::GameOver:
            break;
    }
}

// Ends with the main canvas on and the clock running, which the replay and next actions rely on. A
// caller that wants an empty screen must clear it afterwards.
void GameUIController::HideGameCompletePanel() {
    GameTime().SetTimeScale(1);
    SetGamePanelActive(GamePanelType::GameComplete, false);
    UiAudio::PlayButtonAudio();
    SetGamePanelActive(GamePanelType::Main, true);
}

void GameUIController::HideAllPanels() {
    GameTime().SetTimeScale(1);
    // Each call starts by switching every canvas off, so the last one decides the result: Main
    // with false leaves none on.
    SetGamePanelActive(GamePanelType::Pause, false);
    SetGamePanelActive(GamePanelType::GameFail, false);
    SetGamePanelActive(GamePanelType::GameComplete, false);
    SetGamePanelActive(GamePanelType::Main, false);
}

void GameUIController::ShowGameplayCanvas() {
    // The silent counterpart of ShowMainPanel, which also plays the button sound.
    SetGamePanelActive(GamePanelType::Main, true);
}

void GameUIController::ShowMainPanel() {
    UiAudio::PlayButtonAudio();
    SetGamePanelActive(GamePanelType::Main, true);
}

void GameUIController::EnableTouch() {
    // Touch is gated both by a stored flag and by a static one, so both are opened together. The
    // path count starts again from 0 with them.
    Prefs().SetInt(StoredKeys::kBlockTouch, 0);
    UITouchHandler::Enabled = true;
    MovableController::Pathcount = 0;
}

// The shield button is left out because its state follows an unlock rule; callers handle it
// themselves.
void GameUIController::SetHudButtonsInteractable(bool interactable) {
    SetInteractable(hideHurdel, interactable);
    SetInteractable(_ReplayButton, interactable);
    SetInteractable(skipButton, interactable);
    SetInteractable(settingsButton, interactable);
}

// ---------------------------------------------------------------------------
// HUD.

void GameUIController::SetLevelText(int) {
    // The number comes from the stored counter, not from the argument: a stored 4 shows "LEVEL 5".
    SetText(levelText,
            "LEVEL " + std::to_string(static_cast<long long>(Prefs().GetInt(StoredKeys::kActiveLevel)) + 1));
}

void GameUIController::SetReplayButtonVisibility(bool isShown) {
    if (!replayButton)
        return;
    Tween::AnchorPos(replayButton->rectTransform(), isShown ? kReplayShown : kReplayHidden, kReplaySlide)
        .SetEase(Ease::QuadOut);
}

void GameUIController::SetSkipButtonVisibility(bool isShown) {
    for (GameObject* button : _Allbuttons)
        SetActive(button, isShown);
}

void GameUIController::levelCashFunction(int levelcash) {
    SetText(_LevelCoins, std::to_string(levelcash));
    // The amount is also kept as a number, since the label holds only text.
    levelCashSaved = levelcash;
}

// ---------------------------------------------------------------------------
// Level-end actions.

void GameUIController::loadHome() {
    isLevelFail = false;
    GameTime().SetTimeScale(1);
    Prefs().SetInt(StoredKeys::kIsTrigger, 0);
    isFinish = false;
    Prefs().SetInt(StoredKeys::kPathSave, 0);
    HideGameCompletePanel();
    LevelController::DestroyLevel();
    GameController::gotoHome();
    if (auto* finish = FindObjectOfType<CheckFinishLevel>())
        finish->Hide();
    // Must come after HideGameCompletePanel, which turns the main canvas on, and before the menu
    // canvas is shown; otherwise the HUD would stay up behind the menu.
    HideAllPanels();
    if (MenuManager::instance)
        MenuManager::instance->ShowMenuCanvas();
    EnableTouch();
    AdaptiveBannerLayout();
}

void GameUIController::ReplayGameplay() {
    hidepeopleAagain();
    isLevelFail = false;
    // Locked until _ReEnableButton runs, so a second click during the delay can't tear down the
    // level that is just being started.
    SetHudButtonsInteractable(false);
    SetInteractable(shield_button, false);
    GameTime().SetTimeScale(1);
    isFinish = false;
    Prefs().SetInt(StoredKeys::kPathSave, 0);
    HideGameCompletePanel();
    LevelController::DestroyLevel();
    // The level played, by its index in the list: past the end of the list the
    // progression counter names no level, and a replay must not start another one.
    GameController::StartLevelWithTransition(GameController::ActualLevelId());
    SetActive(imgTrigger, false);
    Invoke("_ReEnableButton", kReEnableDelay, [this] { _ReEnableButton(); });
    EnableTouch();
    ShowInterstitialAd();
    AdaptiveBannerLayout();
}

void GameUIController::_ReEnableButton() {
    SetInteractable(_ReplayButton, true);
    SetInteractable(hideHurdel, true);
    SetInteractable(skipButton, true);
    SetInteractable(settingsButton, true);
    // The shield button goes back through its rule, as unlocking it outright would offer a shield
    // the player may not have reached.
    ApplyShieldUnlockRule();
    SetActive(imgTrigger, false);
}

// Restarts the same level as ReplayGameplay does, but without locking the HUD or asking for an
// interstitial, and it clears the stored trigger flag as well.
void GameUIController::ReplayLevelButton() {
    GameTime().SetTimeScale(1);
    isFinish = false;
    Prefs().SetInt(StoredKeys::kIsTrigger, 0);
    Prefs().SetInt(StoredKeys::kPathSave, 0);
    HideGameCompletePanel();
    LevelController::DestroyLevel();
    GameController::StartLevelWithTransition(GameController::ActualLevelId());
    EnableTouch();
    AdaptiveBannerLayout();
}

void GameUIController::NextLevelButton() {
    isFinish = false;
    Prefs().SetInt(StoredKeys::kPathSave, 0);
    HideGameCompletePanel();
    // The old level is removed before the controller moves on and builds the next one.
    LevelController::DestroyLevel();
    GameController::NextLevelGP();
    if (auto* finish = FindObjectOfType<CheckFinishLevel>())
        finish->Hide();
    EnableTouch();
    AdaptiveBannerLayout();
    // The game controller has advanced already: this is the level about to be played.
    if (GameController::ActualLevelId() != 0 && Ads())
        Ads()->Show_InterstitialAds();
}

void GameUIController::SkipButton() {
    // The reward may come after this screen is gone, hence the token check before `this` is used.
    // Without an ads manager the click has no effect.
    if (Ads())
        Ads()->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
            if (!alive.expired())
                skipcallback();
        });
}

void GameUIController::skipcallback() {
    isFinish = false;
    // Only the skip itself is guarded. The sound and the hiding of the rectangle banner below run
    // for a repeated reward too.
    if (!isSkipped) {
        SetGamePanelActive(GamePanelType::GameFail, false);
        SetGamePanelActive(GamePanelType::Main, true);
        UITouchHandler::Enabled = true;
        Prefs().SetInt(StoredKeys::kPathSave, 0);
        // A second reward within the second does not skip a second level.
        isSkipped = true;
        Invoke("ResetSkip", kSkipGuard, [this] { ResetSkip(); });
        UiAudio::PlayButtonAudio();
        LevelController::DestroyLevel();
        GameController::NextLevelGP();
        EnableTouch();
    }
    UiAudio::PlayButtonAudio();
    AdRequests::HideRectBanner();
}

void GameUIController::ResetSkip() {
    isSkipped = false;
}

void GameUIController::PreviousLevel() {
    isFinish = false;
    HideGameCompletePanel();
    // The panel is closed in either case, but the level changes only outside the win stage.
    if (!GameController::WinStage)
        GameController::PrevLevelDev();
}

void GameUIController::FirstLevelButton() {
    if (!GameController::WinStage)
        GameController::FirstLevelDev();
}

void GameUIController::HideButton() {
    if (devPanel)
        devPanel->gameObject().SetActive(false);
}

void GameUIController::ShopButton() {
    UiAudio::PlayButtonAudio();
    StoreUIController::OpenStore(StoreUIController::Page::People, true);
}

void GameUIController::PauseGame() {
    UiAudio::PlayButtonAudio();
    SetGamePanelActive(GamePanelType::Pause, true);
    // Sets the flags only. The requests that follow put the rectangle in place of the plain banner
    // and keep the adaptive strip.
    RectangleBannerLayout();
    AdRequests::ShowAdaptiveBanner();
    AdRequests::HideBanner();
    AdRequests::ShowRectBanner();
    if (Ads())
        Ads()->Show_InterstitialAds();
}

void GameUIController::ResumeGame() {
    UiAudio::PlayButtonAudio();
    SetGamePanelActive(GamePanelType::resume, true);
    EnableTouch();
    AdaptiveBannerLayout();
}

void GameUIController::ShowSettingPanel() {
    UiAudio::PlayButtonAudio();
    SetGamePanelActive(GamePanelType::Setting, true);
    AdRequests::ShowAdaptiveBanner();
    AdRequests::ShowRectBanner();
    AdRequests::HideBanner();
}

void GameUIController::cross_setting_ads() {
    AdaptiveBannerLayout();
    // Counting comes before the test: going from 2 to 3 asks for an interstitial, going from 3 to
    // 4 does not.
    All_AdsManager::ShopPanel_Count += 1;
    if (All_AdsManager::ShopPanel_Count % 3 == 0 && Ads())
        Ads()->Show_InterstitialAds();
}

void GameUIController::Show_InterstitialAD_ONYES() {
    ShowInterstitialAd();
}

// ---------------------------------------------------------------------------
// The win and the fail.

void GameUIController::ShowGameCompletePanel() {
    // First of the win's delayed steps: the dialog opens after this wait, and its buttons follow
    // after another.
    Invoke("showLevelCOmplteDialog", kCompleteDialogDelay, [this] { showLevelCOmplteDialog(); });
}

void GameUIController::showLevelCOmplteDialog() {
    // This also overwrites `levelCashSaved`, so the saved amount matches the one on the dialog.
    levelCashFunction(kWinDialogCoins);
    // Hidden before the dialog appears, so the player can't leave until ShowHomeReplayButtons
    // brings them back.
    SetActive(HomeButton, false);
    SetActive(ReplayButton, false);
    SetActive(NextButton, false);
    SetActive(level_win_Ad_Pannel, true);
    Invoke("ShowHomeReplayButtons", kDialogButtonsDelay, [this] { ShowHomeReplayButtons(); });
    if (auto* winPanel = FindObjectOfType<EnvironmentWinPanel>())
        winPanel->ShowCoinsPanel();
    EnableTouch();
    RectangleBannerLayout();
    AdRequests::ShowAdaptiveBanner();
    AdRequests::ShowBanner();
    if (Ads())
        Ads()->LogEvent(LevelEventName("_win"));
}

void GameUIController::ShowHomeReplayButtons() {
    SetActive(NextButton, true);
    SetActive(HomeButton, true);
    SetActive(ReplayButton, true);
}

// Second step of the win: the complete canvas replaces the others, and the rectangle takes over
// from the plain banner that the dialog showed.
void GameUIController::show_levelWin_Pannel() {
    Log::Info("Complete panel check before panel activation : " +
              std::string(GamePanelTypeName(GamePanelType::GameComplete)));
    AdRequests::HideBanner();
    AdRequests::ShowAdaptiveBanner();
    AdRequests::ShowRectBanner();
    SetGamePanelActive(GamePanelType::GameComplete, true);
}

// First step of a fail: the ad panel and the plain banner. The fail canvas itself waits for
// show_Level_Fail.
void GameUIController::ShowGameFailPanel() {
    SetActive(imgTrigger, false);
    SetActive(level_Fail_Ad_Pannel, true);
    RectangleBannerLayout();
    AdRequests::ShowAdaptiveBanner();
    AdRequests::ShowBanner();
    if (Ads())
        Ads()->LogEvent(LevelEventName("_fail"));
}

void GameUIController::show_Level_Fail() {
    SetGamePanelActive(GamePanelType::GameFail, true);
    ShowInterstitialAd();
    AdRequests::ShowRectBanner();
    AdRequests::HideBanner();
    AdRequests::ShowAdaptiveBanner();
}

// ---------------------------------------------------------------------------
// Pedestrians.

void GameUIController::loadPeopleWithCurrentLevel(int k) {
    // The level travels to the delayed call through this field. If a second call comes within the
    // delay, both pending loads read the newer level.
    temp = k;
    hidepeopleAagain();
    Invoke("loadpeopel", kPeopleDelay, [this] { loadpeopel(); });
}

void GameUIController::hidepeopleAagain() {
    for (GameObject* group : people)
        SetActive(group, false);
}

void GameUIController::loadpeopel() {
    // Cleared again because a group may have been switched on during the delay; levels outside the
    // range then stay without pedestrians.
    hidepeopleAagain();
    if (temp < kFirstPeopleLevel || temp > kLastPeopleLevel)
        return;
    // Groups sit one place after their level's number: level 4 uses entry 5. A short list or an
    // empty entry means no pedestrians.
    const size_t index = static_cast<size_t>(temp + 1);
    GameObject* group = index < people.size() ? people[index] : nullptr;
    if (!group)
        return;
    group->SetActive(true);
    const int character = Prefs().GetInt(StoredKeys::kCharacter);
    Transform& t = group->transform();
    // Exactly the stored character's child is left on: a stored 2 enables child 2 and disables the
    // others within the limit. Children past `kPeopleCharacters` keep their state, and a stored
    // value out of range leaves none of the checked ones visible.
    for (int i = 0; i < kPeopleCharacters && i < t.childCount(); ++i)
        t.GetChild(i)->gameObject().SetActive(i == character);
}

}  // namespace velmora
