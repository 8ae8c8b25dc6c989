/*
 * Plays one spin as a routine and hands the sector it ends on to the receivers. StartNewRun feeds
 * Turn one speed factor per tick, then reads the z angle back from the spinner, so the result
 * comes from where the wheel rests and is not drawn beforehand.
 */
#include "rewards/spin_wheel.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/kit/random.h"

namespace velmora {

Routine SpinWheel::StartNewRun() {
    const float r = Random::Range(minTime, maxTime);
    float timeRemaining = r;
    float timePassed = 0;
    // Ticks of 0.01 s of game time, as many as each frame holds, so that a spin
    // lasts as long at any frame rate.
    float pending = 0;
    // With r = 3 and timeToSlow = 1 the factor climbs from 0 to 1 over 2 s, then falls back to 0
    // over the last second. The rising branch runs only while timeRemaining exceeds timeToSlow,
    // which keeps its divisor above zero.
    while (timeRemaining > 0) {
        co_await NextFrame{};
        pending += GameTime().deltaTime();
        while (pending >= kTick && timeRemaining > 0) {
            pending -= kTick;
            timeRemaining -= kTick;
            timePassed += kTick;
            Turn(timeRemaining > timeToSlow ? timePassed / (r - timeToSlow)
                                            : std::max(timeRemaining, 0.0f) / timeToSlow);
        }
    }
    // Without a spinner the angle counts as 0, which reports sector 1.
    Report(SectorAt(go ? go->transform().localEulerAngles().z : 0));
}

void SpinWheel::Turn(float f) {
    if (!go)
        return;
    Vec3 angles = go->transform().localEulerAngles();
    angles.z += speed * f;
    go->transform().SetLocalEulerAngles(angles);
}

// With eight rewards, 100 degrees gives 2.22, cut to 2, hence sector 3; -10 becomes 350 and gives
// sector 8.
int SpinWheel::SectorAt(float zAngle) const {
    float a = std::fmod(zAngle, 360.0f);
    if (a < 0)
        a += 360.0f;
    return static_cast<int>(a / 360.0f * static_cast<float>(numberOfRewards)) + 1;
}

int SpinWheel::AddCallback(Reward callback) {
    reward_.push_back({nextToken_, std::move(callback)});
    return nextToken_++;
}

void SpinWheel::RemoveCallback(int token) {
    std::erase_if(reward_, [token](const Receiver& r) { return r.token == token; });
}

// Because the loop walks a copy, a receiver removed by an earlier one in the same report is still
// called this time.
void SpinWheel::Report(int sector) {
    // A receiver may remove itself or add another while it runs.
    const std::vector<Receiver> receivers = reward_;
    for (const Receiver& r : receivers)
        r.reward(sector);
}

void SpinWheel::setMaxTime(float t) {
    if (t >= minTime)
        maxTime = t;
}

void SpinWheel::setMinTime(float t) {
    if (t <= maxTime)
        minTime = t;
}

// With the default times of 2 and 4, a value of 1.5 is taken and 2 is refused.
void SpinWheel::setSlowingTime(float t) {
    if (t < maxTime - minTime)
        timeToSlow = t;
}

}  // namespace velmora
