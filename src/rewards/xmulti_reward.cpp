// The in-game screen's multiplier reward: a watched video stops the slide
// multiplier where it stands and pays what it shows, then the level-complete
// canvas follows.

#include <string>

#include "ads/all_ads_manager.h"
#include "level/coin_balance.h"
#include "platform/core/game_object.h"
#include "presentation/game_ui_controller.h"
#include "presentation/optional_ui.h"
#include "rewards/xmulti_script.h"

namespace velmora {

// The reward callback may arrive after this screen is gone, so it holds a liveness token and tests
// it before touching the object. Without an ads manager the call does nothing.
void GameUIController::x_multi_video() {
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
            if (!alive.expired())
                Rewarded_XMultiple();
        });
}

// Stops the sweep before the delay starts, so the amount the player saw cannot change before
// after_xmulti pays it.
void GameUIController::Rewarded_XMultiple() {
    if (XmultiScript::Instance)
        XmultiScript::Instance->Cancel_InvokeRepeating();
    Invoke("showvideo", kShowVideoDelay, [this] { showvideo(); });
}

void GameUIController::showvideo() {
    after_xmulti();
    CancelInvoke("showvideo");
}

void GameUIController::after_xmulti() {
    XmultiScript* xmulti = XmultiScript::Instance;
    if (!xmulti)
        return;
    // rewarded_cash still holds the last step's amount: a base of 100 stopped on band 3 (x5) pays
    // 500.
    CoinBalance::Add(xmulti->rewarded_cash, "multiplier");
    SetActive(xmulti->xmult_rewarded_popup, true);
    SetActive(xmulti->xmulty_panel, false);
    Invoke("hide_xmult_popup", kXmultPopupSeconds, [this] { hide_xmult_popup(); });
}

void GameUIController::hide_xmult_popup() {
    if (XmultiScript* xmulti = XmultiScript::Instance) {
        SetActive(xmulti->xmulty_panel, false);
        SetActive(xmulti->xmult_rewarded_popup, false);
    }
    show_levelWin_Pannel();
    // Looked up again because show_levelWin_Pannel has run in between; the earlier pointer is not
    // carried across that call.
    if (XmultiScript* xmulti = XmultiScript::Instance)
        SetActive(xmulti->maximium_reward_Pannel, false);
    CancelInvoke("hide_xmult_popup");
}

}  // namespace velmora
