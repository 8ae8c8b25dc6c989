/*
 * Switches the Game scene between its screens, mostly by hiding the listed canvases, enabling one
 * and playing the button sound. Button handlers also ask AdRequests for the banners and
 * interstitials that go with a screen. Two static flags record whether the menu is current and
 * where closing the shop leads, and the preference store holds the flags that outlive the scene.
 * Loading hands control to LoadingManager, which comes back through ShowGamePlayCanvas when its
 * bar is full.
 */
#include "presentation/menu_manager.h"

#include "level/coin_balance.h"
#include "level/game_controller.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/device/application.h"
#include "platform/device/system_bridge.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "presentation/ad_requests.h"
#include "presentation/app_links.h"
#include "presentation/loading_manager.h"
#include "presentation/ui_audio.h"

namespace velmora {

MenuManager* MenuManager::instance = nullptr;
bool MenuManager::IsMainMenu = true;
bool MenuManager::isCoinPanelModeoption = true;

namespace {

// Statics outlive the scene's objects, so the pointer is cleared and the flags return to their
// starting values before another scene uses them.
const bool kStatics = Statics::OnSceneUnload([] {
    MenuManager::instance = nullptr;
    MenuManager::IsMainMenu = true;
    MenuManager::isCoinPanelModeoption = true;
});

PreferenceStore& Prefs() {
    return PreferenceStore::Current();
}

void PlayButtonAudio() {
    UiAudio::PlayButtonAudio();
}

}  // namespace

// Canvas fields may be unset; every switch goes through here so that a missing screen is skipped.
void MenuManager::Enable(Canvas* canvas, bool enabled) {
    if (canvas)
        canvas->SetEnabled(enabled);
}

// POPUP_EVERITHING is not in this list, so a change of screen leaves the popup up until cros_popup
// closes it.
void MenuManager::HideAllCanvases() {
    for (Canvas* canvas : {menuCanvas, settingsCanvas, InstrucionsCanvas, Gameplay, modeSelectionCanvas,
                           ShopCanvas, LoadingCanvas, exit_panel, levelSelectionCanvas, privacyPolicyCanvas,
                           vehicleSelectionCanvas, wheelCanvas})
        Enable(canvas, false);
}

void MenuManager::Start() {
    instance = this;
    ShowMenuCanvas();
    // A stored zero marks the first start. The flag is written at once, so later starts skip both
    // the popup and the reset of the selected environment to 1.
    if (Prefs().GetInt(StoredKeys::kHighlight) == 0) {
        Prefs().SetInt(StoredKeys::kHighlight, 1);
        Prefs().SetInt(StoredKeys::kSelectedEnv, 1);
        Enable(POPUP_EVERITHING, true);
    }
    AdRequests::InitAds_onMainMenu();
}

void MenuManager::Update() {
    // Read from the store every frame, so a balance changed anywhere shows on the next update
    // without a notification.
    const std::string cash = std::to_string(Prefs().GetInt(StoredKeys::kTotalCash));
    for (Text* text : All_Cash)
        if (text)
            text->text = cash;
}

void MenuManager::ShowMenuCanvas() {
    GameTime().SetTimeScale(1);
    IsMainMenu = true;
    isCoinPanelModeoption = true;
    HideAllCanvases();
    Enable(menuCanvas, true);
    PlayButtonAudio();
    // The time scale is set to 1 again 0.2 seconds later, which also overrides a change made in
    // between.
    Invoke("resetscale", kResetScaleDelay, [this] { resetscale(); });
}

void MenuManager::resetscale() {
    GameTime().SetTimeScale(1);
}

// LoadingManager calls this at the end of its bar in the Game scene. VisibleMenu reports nothing
// for the Gameplay canvas alone.
void MenuManager::ShowGamePlayCanvas() {
    IsMainMenu = false;
    HideAllCanvases();
    Enable(Gameplay, true);
    if (GameController::instance)
        GameController::instance->_displayRandomEnv();
    PlayButtonAudio();
}

void MenuManager::ShowLoadingCanvas() {
    HideAllCanvases();
    Enable(LoadingCanvas, true);
    if (LoadingManager::instance)
        LoadingManager::instance->StartLoadingProgress();
    PlayButtonAudio();
    // The two-second delay equals the loading bar's default length, so the interstitial is asked
    // for at about the moment the play screen opens, unless the scene sets another loadingTime.
    Invoke("ShowInterstitial_AD", kShowInterstitialDelay, [this] { ShowInterstitial_AD(); });
}

void MenuManager::ShowSettingsCanvas() {
    HideAllCanvases();
    Enable(settingsCanvas, true);
    PlayButtonAudio();
    AdRequests::ShowAdaptiveBanner();
    AdRequests::ShowRectBanner();
    AdRequests::HideBanner();
}

// Reverses the banner choice of ShowSettingsCanvas and adds an interstitial; no canvas is switched
// here.
void MenuManager::cross_setting_ads() {
    AdRequests::SetBannerFlags(false, true);
    AdRequests::ShowAdaptiveBanner();
    AdRequests::HideRectBanner();
    AdRequests::ShowBanner();
    AdRequests::Show_InterstitialAds();
}

void MenuManager::ShowInstructionsCanvas() {
    HideAllCanvases();
    Enable(InstrucionsCanvas, true);
    PlayButtonAudio();
}

void MenuManager::ShowModeSelectionCanvas() {
    // Makes CloseShopCanvas come back to this screen; ShowMenuCanvas sets the flag to true again.
    isCoinPanelModeoption = false;
    HideAllCanvases();
    Enable(modeSelectionCanvas, true);
    PlayButtonAudio();
}

void MenuManager::ShowExitCanvas() {
    HideAllCanvases();
    Enable(exit_panel, true);
    PlayButtonAudio();
}

// These three show their screen where the scene has one, so that no button
// leaves the player on an empty screen.
void MenuManager::ShowLevelSelectionCanvas() {
    HideAllCanvases();
    Enable(levelSelectionCanvas, true);
    PlayButtonAudio();
}

void MenuManager::ShowPrivacyPolicyCanvas() {
    HideAllCanvases();
    Enable(privacyPolicyCanvas, true);
    PlayButtonAudio();
}

void MenuManager::ShowVehicleSelectionCanvas() {
    HideAllCanvases();
    Enable(vehicleSelectionCanvas, true);
    PlayButtonAudio();
}

void MenuManager::ShowStoreCanvas() {
    PlayButtonAudio();
}

// The current canvas stays enabled, because the store opens over it.
void MenuManager::ShowShopCanvas() {
    PlayButtonAudio();
    AdRequests::OpenStore();
}

void MenuManager::ShowWheelCanvas() {
    HideAllCanvases();
    Enable(wheelCanvas, true);
    PlayButtonAudio();
}

void MenuManager::CloseShopCanvas() {
    if (isCoinPanelModeoption)
        ShowMenuCanvas();
    else
        ShowModeSelectionCanvas();
    MODE_BACK_AD();
}

// Counts shop closings and asks for an interstitial on even counts: a stored 0 becomes 1 and shows
// none, the next call makes it 2 and asks for one. The new count is saved before the test, so odd
// calls advance it too.
void MenuManager::MODE_BACK_AD() {
    const int count = AdRequests::ShopPanel_Count() + 1;
    AdRequests::SetShopPanel_Count(count);
    if (count % 2 == 0)
        AdRequests::Show_InterstitialAds();
}

void MenuManager::close_Shop() {
    Enable(ShopCanvas, false);
}

void MenuManager::ShowLoadingAds_Panel() {
    HideAllCanvases();
    Enable(LoadingAds_Panel, true);
}

// Swaps just these two canvases instead of hiding them all; no_btn undoes the swap and the banner
// choice.
void MenuManager::Exit_btn() {
    Enable(exit_panel, true);
    Enable(menuCanvas, false);
    AdRequests::SetBannerFlags(true, false);
    AdRequests::ShowAdaptiveBanner();
    AdRequests::HideBanner();
    AdRequests::ShowRectBanner();
}

void MenuManager::no_btn() {
    Enable(exit_panel, false);
    Enable(menuCanvas, true);
    AdRequests::SetBannerFlags(false, true);
    AdRequests::ShowAdaptiveBanner();
    AdRequests::HideRectBanner();
    AdRequests::ShowBanner();
}

void MenuManager::yes_btn() {
    Application::Quit();
}

void MenuManager::Exit_Yes() {
    PlayButtonAudio();
    Application::Quit();
}

void MenuManager::MoreGame_Clicked() {
    SystemBridge::Instance().OpenUrl(MoreGamesUrl);
}

void MenuManager::Rateus_Clicked() {
    if (links)
        SystemBridge::Instance().OpenUrl(links->RateUrl());
}

// Asking for the video pays nothing by itself; the coins are added when the reward callback runs.
void MenuManager::FreeCoins_Clicked() {
    AdRequests::Show_RewardedAds([this] { _CoinsCallback(); });
}

void MenuManager::_CoinsCallback() {
    CoinBalance::Add(kFreeCoins, "free coins");
    AdRequests::freeCoins_Shop();
}

void MenuManager::repl() {
    gameObject().runtime().LoadScene(0);
}

void MenuManager::activate_Shield() {
    Prefs().SetInt(StoredKeys::kShieldActivated, 0);
}

void MenuManager::cros_popup() {
    Enable(POPUP_EVERITHING, false);
    AdRequests::ShowAdaptiveBanner();
    AdRequests::ShowBanner();
    // privacy_script::Awake sets this flag to 0, so the first close after it takes the popup's own
    // interstitial and sets the flag to 1; further closes take the ordinary one.
    if (Prefs().GetInt(StoredKeys::kSplash) != 0) {
        AdRequests::ShowInterstitialAd();
    } else {
        Prefs().SetInt(StoredKeys::kSplash, 1);
        AdRequests::ShowIntersetialAdForPopup();
    }
}

void MenuManager::ShowInterstitial_AD() {
    AdRequests::ShowInterstitialAd();
}

// Several canvases can be enabled at once, so the order of the table is the priority: with
// ShopCanvas open over menuCanvas the answer is "ShopCanvas". A new screen must be added here to
// be reported, placed before any screen it can cover.
std::optional<std::string> MenuManager::VisibleMenu() const {
    const std::pair<Canvas*, const char*> byField[] = {
        {POPUP_EVERITHING, "POPUP_EVERITHING"},
        {exit_panel, "exit_panel"},
        // The store opens over the screen it was opened from.
        {ShopCanvas, "ShopCanvas"},
        {menuCanvas, "menuCanvas"},
        {settingsCanvas, "settingsCanvas"},
        {InstrucionsCanvas, "InstrucionsCanvas"},
        {modeSelectionCanvas, "modeSelectionCanvas"},
        {wheelCanvas, "wheelCanvas"},
        {LoadingCanvas, "LoadingCanvas"},
        {LoadingAds_Panel, "LoadingAds_Panel"},
        {levelSelectionCanvas, "levelSelectionCanvas"},
        {privacyPolicyCanvas, "privacyPolicyCanvas"},
        {vehicleSelectionCanvas, "vehicleSelectionCanvas"},
    };
    // An enabled canvas under an inactive object is not on screen, so both states are tested.
    for (const auto& [canvas, name] : byField)
        if (canvas && canvas->enabled() && canvas->gameObject().activeInHierarchy())
            return std::string(name);
    return std::nullopt;
}

}  // namespace velmora
