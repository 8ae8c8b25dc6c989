/*
 * Shows a table of timed rewards as buttons and labels. Update only paces the work, by unscaled
 * time; Refresh copies each reward's state from the table into its widgets, and Claim ends in
 * Refresh too, so a press shows its result at once.
 */
#include "content/ui/timed_rewards_panel.h"

#include <cstdio>

#include "platform/core/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "presentation/ui_audio.h"

namespace velmora::content::ui {

std::string TimedRewardsPanel::LabelFor(const TimedReward& reward, int64_t secondsLeft) {
    if (secondsLeft <= 0)
        return "+" + std::to_string(reward.amount) + " " + reward.unit;
    char clock[32];
    // Hours are not wrapped into days: 90061 seconds read 25:01:01.
    std::snprintf(clock, sizeof clock, "%lld:%02lld:%02lld", static_cast<long long>(secondsLeft / 3600),
                  static_cast<long long>(secondsLeft / 60 % 60), static_cast<long long>(secondsLeft % 60));
    return clock;
}

void TimedRewardsPanel::Claim(int index) {
    UiAudio::PlayButtonAudio();
    if (rewards && index >= 0 && index < rewards->count())
        rewards->Claim(index);
    Refresh();
}

void TimedRewardsPanel::Update() {
    // Hidden, the panel costs nothing.
    if (!canvas || !canvas->enabled()) {
        // Leaves the count full, so the first update after the canvas is shown again refreshes at
        // once.
        sinceRefresh_ = 1;
        return;
    }
    sinceRefresh_ += GameTime().unscaledDeltaTime();
    if (sinceRefresh_ >= 1)
        Refresh();
}

void TimedRewardsPanel::Refresh() {
    sinceRefresh_ = 0;
    if (!rewards)
        return;
    // Rewards beyond the last button are not shown, and a button may go without a label.
    for (int i = 0; i < rewards->count() && i < static_cast<int>(buttons.size()); ++i) {
        const int64_t left = rewards->SecondsLeft(i);
        buttons[static_cast<size_t>(i)]->interactable = rewards->IsClaimable(i);
        if (i < static_cast<int>(labels.size()))
            labels[static_cast<size_t>(i)]->text = LabelFor(rewards->Reward(i), left);
    }
    if (total)
        total->text = std::to_string(PreferenceStore::Current().GetInt(totalKey));
}

}  // namespace velmora::content::ui
