/*
 * Animates a traffic light with random lamp flickers, occasional sways and a reaction to taps.
 * Update runs the flicker and sway on separate timers, which Awake starts at the current time so
 * that neither fires at once. Tap shares its time stamp with the sway, which keeps a sway from
 * starting right after a tap.
 */
#include "traffic/traffic_light.h"

#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/kit/random.h"
#include "platform/render/animator.h"
#include "platform/tween/tween.h"

namespace velmora {

namespace {
double Now() {
    return GameTime().time();
}
}  // namespace

void TrafficLight::Awake() {
    slightRotationTriggerId = Animator::StringToHash("Slight Rotation Trigger");
    tapRotationTriggerId = Animator::StringToHash("Tap Rotation Trigger");
    if (!animator)
        animator = gameObject().GetComponentInChildren<Animator>(true);
    lastTimeLightFlicked = lastTimeSlightRotation = lastTimeTap = Now();
}

void TrafficLight::Update() {
    const double now = Now();
    if (now - lastTimeLightFlicked >= kFlickerEvery) {
        lastTimeLightFlicked = now;
        // Half of the due flickers are skipped. Each test draws a new number, so with uniform
        // values from 0 to 1 the top lamp gets about 34% of the rest, the middle 44% (0.66 * 0.67)
        // and the bottom 22%.
        if (Random::Value() <= 0.5f) {
            if (Random::Value() > 0.66f)
                Flicker(topColoredLight, topGrayLight);
            else if (Random::Value() > 0.33f)
                Flicker(middleColoredLight, middleGrayLight);
            else
                Flicker(bottomColoredLight, bottomGrayLight);
        }
    }
    // A sway held back by a recent tap stays due and is tried again next frame, while one that
    // loses the draw below waits a full interval.
    if (now - lastTimeSlightRotation >= kSwayEvery && now - lastTimeTap >= kTapGap) {
        lastTimeSlightRotation = now;
        if (Random::Value() <= 0.5f && animator)
            animator->SetTrigger(slightRotationTriggerId);
    }
}

void TrafficLight::Flicker(GameObject* lit, GameObject* unlit) {
    if (lit)
        lit->SetActive(false);
    if (unlit)
        unlit->SetActive(true);
    // The lamps are the light's own children: the call dies with the light.
    Tween::DelayedCall(*this, kFlickerOff, [lit, unlit] {
        if (lit)
            lit->SetActive(true);
        if (unlit)
            unlit->SetActive(false);
    });
}

void TrafficLight::Tap() {
    const double now = Now();
    // A rejected tap leaves lastTimeTap alone, so steady fast tapping still gets a reaction once
    // per kTapGap.
    if (now - lastTimeTap < kTapGap)
        return;
    lastTimeTap = now;
    if (animator)
        animator->SetTrigger(tapRotationTriggerId);
}

}  // namespace velmora
