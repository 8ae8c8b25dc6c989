#pragma once
// The menu of the Game scene: switches its canvases (menu, settings,
// instructions, mode selection, shop, loading, exit confirmation, gameplay),
// shows the coin balance, opens the store and the links, offers free coins for
// a rewarded video, closes the start-up cross-promotion popup, and asks for
// the banners and interstitials around these screens.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace velmora {

class Canvas;
class Text;
struct AppLinks;

class MenuManager : public Behaviour {
  public:
    static constexpr float kShowInterstitialDelay = 2.0f;
    static constexpr float kResetScaleDelay = 0.2f;
    static constexpr int kFreeCoins = 50;

    static MenuManager* instance;
    // True while the menu canvas is the current screen.
    static bool IsMainMenu;
    // Where closing the shop returns: true the menu, false the mode selection.
    static bool isCoinPanelModeoption;

    // Authored on the scene object.
    Canvas* menuCanvas = nullptr;
    Canvas* settingsCanvas = nullptr;
    Canvas* InstrucionsCanvas = nullptr;
    Canvas* ShopCanvas = nullptr;
    Canvas* Gameplay = nullptr;
    Canvas* modeSelectionCanvas = nullptr;
    Canvas* LoadingCanvas = nullptr;
    Canvas* POPUP_EVERITHING = nullptr;
    Canvas* exit_panel = nullptr;
    Canvas* LoadingAds_Panel = nullptr;
    // Screens of the level-selection, privacy-policy and vehicle-selection
    // buttons; a button whose screen is absent is not built.
    Canvas* levelSelectionCanvas = nullptr;
    Canvas* privacyPolicyCanvas = nullptr;
    Canvas* vehicleSelectionCanvas = nullptr;
    // The two prize wheels and the timed-reward chest.
    Canvas* wheelCanvas = nullptr;
    std::string MoreGamesUrl;
    const AppLinks* links = nullptr;
    std::vector<Text*> All_Cash;

    void ShowMenuCanvas();
    void ShowGamePlayCanvas();
    void ShowLoadingCanvas();

    // Button actions.
    void ShowSettingsCanvas();
    void cross_setting_ads();
    void ShowInstructionsCanvas();
    void ShowLevelSelectionCanvas();
    void ShowModeSelectionCanvas();
    void ShowExitCanvas();
    void ShowPrivacyPolicyCanvas();
    void ShowStoreCanvas();
    void ShowVehicleSelectionCanvas();
    void ShowShopCanvas();
    void ShowWheelCanvas();
    void CloseShopCanvas();
    void close_Shop();
    void ShowLoadingAds_Panel();
    void MODE_BACK_AD();
    void Exit_btn();
    void no_btn();
    void yes_btn();
    void Exit_Yes();
    void MoreGame_Clicked();
    void Rateus_Clicked();
    void FreeCoins_Clicked();
    void repl();
    void activate_Shield();
    void cros_popup();
    void ShowInterstitial_AD();

    // The reward of the free-coins video.
    void _CoinsCallback();
    // Named delayed call.
    void resetscale();

    // The field name of the enabled menu canvas ("menuCanvas", ...), the popup
    // first when it is up; nothing while the game plays.
    std::optional<std::string> VisibleMenu() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    void HideAllCanvases();
    static void Enable(Canvas* canvas, bool enabled);
};

}  // namespace velmora
