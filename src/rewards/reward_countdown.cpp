#include "rewards/reward_countdown.h"

#include <cmath>

#include "ads/all_ads_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/canvas.h"
#include "presentation/optional_ui.h"

namespace velmora {

std::string RewardCountdown::WholeSeconds(float seconds) {
    // nearbyint rounds halves to even in the default rounding mode.
    const long long whole = static_cast<long long>(std::nearbyint(seconds));
    return std::to_string(whole);
}

void RewardCountdown::OnEnable() {
    // A panel shown again starts clean: a coins panel or a miss-out left from
    // the last showing would be in view before anything was earned or missed.
    SetActive(coin_Reward_Pannel, false);
    SetActive(miss_Out, false);
    timerDuration = CountdownSeconds();
    Timer_Active = true;
}

void RewardCountdown::Update() {
    // Unseen, it holds: a canvas switched off over it has just been left.
    if (!Timer_Active || IsHiddenByCanvas(gameObject()))
        return;
    timerDuration -= GameTime().deltaTime();
    SetText(TimerText, WholeSeconds(timerDuration));
    if (timerDuration <= 0) {
        SetText(TimerText, "0");
        OnCountdownOver();
        Timer_Active = false;
        RequestRewardedVideo();
    }
}

void RewardCountdown::RequestRewardedVideo() {
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->Show_RewardedAds([this, alive = gameObject().aliveToken()] {
            if (!alive.expired())
                OnVideoRewarded();
        });
}

}  // namespace velmora
