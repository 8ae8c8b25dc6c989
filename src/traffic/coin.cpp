/*
 * Reacts to the coin's first touch of the floor with sound and vibration, then declares the level
 * won and opens the win panel after a delay. The collided flag limits this to one landing per
 * enabling, and the shared finish and fail flags decide whether that landing still counts.
 */
#include "traffic/coin.h"

#include "level/environment_controller.h"
#include "level/environment_win_panel.h"
#include "level/level_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/kit/audio_facility.h"
#include "platform/physics/collision.h"
#include "presentation/game_ui_controller.h"
#include "traffic/traffic_audio.h"

namespace velmora {

void Coin::OnEnable() {
    // A coin comes from the pool again for the next win: it has not landed yet.
    collided = false;
}

void Coin::OnCollisionEnter(const Collision& collision) {
    if (collided || !collision.gameObject || !collision.gameObject->CompareTag("Floor"))
        return;
    collided = true;
    AudioFacility::Instance().PlaySound(TrafficAudio::kFinalCoinCollect, kLandingPitch);
    AudioFacility::Instance().VibrateShort();
    // Comes after the sound and vibration, so a landing on a level already decided is still heard
    // and felt.
    if (GameUIController::isFinish || GameUIController::isLevelFail)
        return;
    GameUIController::isFinish = true;
    Log::Info("Level Complete..");
    // Removes a dialog call still waiting, so one landing opens one dialog.
    CancelInvoke("winDialog");
    Invoke("winDialog", kDialogDelay, [this] { winDialog(); });
}

void Coin::winDialog() {
    Log::Info("Level Complete..3");
    if (LevelController::Environment)
        LevelController::Environment->EnvironmentWinPanel()._ShowWinPanel();
}

}  // namespace velmora
