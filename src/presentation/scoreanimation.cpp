/*
 * Counts a shown score up to its target. IncrementScore moves the target and starts a routine that
 * rewrites the label each frame.
 */
#include "presentation/scoreanimation.h"

#include <cmath>
#include <string>

#include "platform/core/runtime.h"
#include "platform/ui/text.h"

namespace velmora {

void scoreanimation::IncrementScore(int value) {
    targetScore += value;
    StartRoutine(Count());
}

Routine scoreanimation::Count() {
    // Counting starts from the score on show: from 0 to a target of 60, half the duration shows
    // 30. A duration of zero skips the loop and lands on the target.
    const int start = score;
    float elapsed = 0;
    while (elapsed < scoreAnimationDuration) {
        const double t = static_cast<double>(elapsed) / scoreAnimationDuration;
        // nearbyint: to nearest, halves to even.
        score = static_cast<int>(std::nearbyint(start + (targetScore - start) * t));
        ShowScore();
        co_await NextFrame{};
        elapsed += GameTime().deltaTime();
    }
    score = targetScore;
    ShowScore();
}

void scoreanimation::ShowScore() {
    if (scoreText)
        scoreText->text = "Coins: " + std::to_string(score);
}

}  // namespace velmora
