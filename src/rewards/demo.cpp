/*
 * A rewarded video leads to Rewarded_Spin, which locks the button and starts the kit's wheel.
 * Update then advances the wheel and turns the drawn face after it until the spin ends, when
 * OnSpinEnd pays the prize and unlocks the button.
 */
#include "rewards/demo.h"

#include <string>

#include "ads/all_ads_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/optional_ui.h"
#include "rewards/coinsadd.h"

namespace velmora {

void Demo::Start() {
    if (!uiSpinButton)
        return;
    // The token is copied on into the video's callback, because the object may be gone by the time
    // the reward arrives.
    uiSpinButton->onClick.AddListener([this, alive = gameObject().aliveToken()] {
        if (!All_AdsManager::Instance)
            return;
        All_AdsManager::Instance->Show_RewardedAds([this, alive] {
            if (!alive.expired())
                Rewarded_Spin();
        });
    });
    ShowAngle();
}

void Demo::Update() {
    if (prizeWheel && prizeWheel->spinning()) {
        prizeWheel->Update(GameTime().deltaTime());
        // Drawn after the wheel has moved, so the face also gets the final angle on the frame in
        // which the spin stops.
        ShowAngle();
    }
}

void Demo::Rewarded_Spin() {
    // A second reward while the wheel turns would be lost to a refused spin.
    if (!prizeWheel || prizeWheel->spinning())
        return;
    SetInteractable(uiSpinButton, false);
    SetText(uiSpinButtonText, kSpinningLabel);
    SetActive(spinning_PANNEL, true);
    // Set before Spin, so the callback is in place from the spin's first moment.
    prizeWheel->SetSpinEndCallback([this](const PrizeWheelPiece& piece) { OnSpinEnd(piece); });
    // OnSpinEnd normally unlocks the button, so a refused spin has to undo the panel, button and
    // label changes here.
    if (!prizeWheel->Spin()) {
        SetActive(spinning_PANNEL, false);
        SetInteractable(uiSpinButton, true);
        SetText(uiSpinButtonText, kReadyLabel);
    }
}

void Demo::OnSpinEnd(const PrizeWheelPiece& piece) {
    Log::Info("Prize wheel piece " + std::to_string(piece.Index) + " \"" + piece.Label +
              "\": " + std::to_string(piece.Amount) + " coins, chance " + std::to_string(piece.Chance));
    SetActive(win_Pannel, true);
    // Only the win panel waits out the delay; the button is unlocked below at once.
    Invoke("hide_win_Pannel", kWinPanelSeconds, [this] { SetActive(win_Pannel, false); });
    SetText(PRIZEText, std::to_string(piece.Amount));
    SetActive(spinning_PANNEL, false);
    if (Coinsadd::instance)
        Coinsadd::instance->AddCoins(piece.Amount);
    SetInteractable(uiSpinButton, true);
    SetText(uiSpinButtonText, kReadyLabel);
}

void Demo::ShowAngle() {
    // The face's pieces run clockwise from the pointer, the kit wheel's the other
    // way round: the face turns by the opposite angle.
    if (wheelFace && prizeWheel)
        wheelFace->SetLocalEulerAngles(Vec3(0, 0, -prizeWheel->angle()));
}

}  // namespace velmora
