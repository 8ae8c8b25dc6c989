/*
 * Update, by frame time, and Countdown, by fixed steps, both lower `timer` and show it. Update
 * merely stops at 0 or below; what follows the end is left to Countdown.
 */
#include "rewards/pannel_timmer.h"

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "presentation/optional_ui.h"

namespace velmora {

void Pannel_Timmer::OnEnable() {
    isPanelActive = true;
    SetActive(missout_btn, false);
    timer = countdownDuration;
    StartRoutine(Countdown());
}

void Pannel_Timmer::Start() {
    timer = countdownDuration;
    StartRoutine(Countdown());
}

void Pannel_Timmer::OnDisable() {
    isPanelActive = false;
}

void Pannel_Timmer::RestartCountdown() {
    timer = countdownDuration;
    StartRoutine(Countdown());
}

void Pannel_Timmer::ShowTimer() {
    // Rounds up, so 3.2 seconds left shows 4 and the text stays at 1 until the time is really out.
    SetText(timmer_Change_txt, std::to_string(static_cast<long long>(std::ceil(timer))));
}

void Pannel_Timmer::Update() {
    if (!isPanelActive || timer <= 0)
        return;
    ShowTimer();
    timer -= GameTime().deltaTime();
}

Routine Pannel_Timmer::Countdown() {
    while (timer > 0) {
        ShowTimer();
        timer -= Time::kFixedStep;
        co_await NextStep{};
    }
    if (timer == 0) {
        Log::Error("Task is complete!");
        SetActive(rewarded_levelFail_PANNEL, false);
    } else {
        // The text was last written with time still left, so the 0 has to be set here.
        SetText(timmer_Change_txt, "0");
        SetActive(missout_btn, true);
    }
}

}  // namespace velmora
