#include "presentation/gameplay_timer.h"

#include <charconv>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace velmora {
namespace {

Animator* AnimatorOf(GameObject* object) {
    return object ? object->GetComponent<Animator>() : nullptr;
}

// Writes `value` with at least two digits, as "%02d" does, at `at`; returns
// the end. The clock is written every frame, and snprintf was most of its cost.
char* TwoDigits(char* at, char* end, int value) {
    if (value >= 0 && value < 10)
        *at++ = '0';
    return std::to_chars(at, end, value).ptr;
}

}  // namespace

void GamePlay_Timer::Start() {
    if (startTimerOnStart)
        Start_Timer();
}

void GamePlay_Timer::Start_Timer() {
    if (TimerButton)
        TimerButton->SetActive(true);
    if (RewardedButton)
        RewardedButton->gameObject().SetActive(true);
    Invoke("Animator_Activation", kActivationDelay, [this] { Animator_Activation(); });
}

void GamePlay_Timer::Animator_Activation() {
    Timer_Active = true;
    if (Animator* animator = AnimatorOf(TimerButton)) {
        animator->SetEnabled(true);
        animator->SetFloat("Speed", anim_SpeedF);
        // Known to the animator from the start, so that the clock's end
        // allocates nothing mid-game.
        animator->SetBool("animation_in", false);
    }
}

void GamePlay_Timer::Update() {
    // The shown button's pause is counted here rather than queued as a delayed
    // call, so that the cycle allocates nothing while the game runs.
    if (pauseLeft_ > 0) {
        pauseLeft_ -= GameTime().deltaTime();
        if (pauseLeft_ <= 0)
            Delay_Add();
        return;
    }
    if (!Timer_Active)
        return;
    timerDuration -= GameTime().deltaTime();
    if (timerDuration <= 0) {
        timerDuration = kLaterCycles;
        if (TimerText)
            TimerText->text = "00:00";
        if (Animator* animator = AnimatorOf(TimerButton)) {
            animator->SetFloat("Speed", anim_SpeedR);
            animator->SetBool("animation_in", true);
        }
        Timer_Active = false;
        pauseLeft_ = static_cast<float>(Delay_Time);
        return;
    }
    const int minutes = static_cast<int>(std::floor(timerDuration / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(timerDuration, 60.0f)));
    char clock[32];
    char* end = TwoDigits(clock, clock + sizeof clock, minutes);
    *end++ = ':';
    end = TwoDigits(end, clock + sizeof clock, seconds);
    if (TimerText)
        TimerText->text.assign(clock, end);
}

void GamePlay_Timer::Delay_Add() {
    pauseLeft_ = 0;
    if (Animator* animator = AnimatorOf(TimerButton)) {
        animator->SetFloat("Speed", anim_SpeedF);
        animator->SetBool("animation_in", false);
    }
    Timer_Active = true;
}

}  // namespace velmora
