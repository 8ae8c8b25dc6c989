/*
 * Sweeps a slider back and forth and keeps the reward on offer up to date. show_xmulti_panel
 * resets the slider and starts a repeating call; each call runs the steps that are due, and each
 * step moves the slider and recomputes the reward from its new position. Stopping the sweep leaves
 * rewarded_cash at its last value, which is what gets paid.
 */
#include "rewards/xmulti_script.h"

#include <string>

#include "ads/interstitial_ad_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/core/transform.h"
#include "platform/kit/random.h"
#include "platform/ui/slider.h"
#include "presentation/optional_ui.h"

namespace velmora {

XmultiScript* XmultiScript::Instance = nullptr;

namespace {

const bool kStaticsRegistered = Statics::OnSceneUnload([] { XmultiScript::Instance = nullptr; });

constexpr int kBandWidth = 10;

}  // namespace

// A value of 35 lies in 31 to 40 and gives band 3, while 10.5 falls between bands 0 and 1 and
// gives -1.
int XmultiScript::BandOf(float value) {
    if (value >= 0 && value <= kBandWidth)
        return 0;
    for (int band = 1; band < kBands; ++band)
        if (value >= band * kBandWidth + 1 && value <= (band + 1) * kBandWidth)
            return band;
    return -1;
}

void XmultiScript::Start() {
    Instance = this;
}

void XmultiScript::show_xmulti_panel() {
    if (X_slider)
        X_slider->SetValue(0);
    level_reward = Random::Range(100, 101);
    // An earlier sweep may have been stopped on its way down, so the direction is reset along with
    // the slider.
    up_ = true;
    StartSweep();
    SetActive(xmulty_panel, true);
}

void XmultiScript::StartSweep() {
    // Drops a sweep that is still running, so reopening the panel does not leave two repeating
    // calls.
    CancelInvoke(kSweepCall);
    nextStep_ = GameTime().time() + kStepSeconds;
    // A frame is longer than a step: each call takes every step that has come
    // due, so a sweep takes 0.7 s at any frame rate.
    InvokeRepeating(kSweepCall, kStepSeconds, kStepSeconds, [this] { RunDueSteps(); });
}

void XmultiScript::RunDueSteps() {
    const double now = GameTime().time();
    // nextStep_ advances by whole steps and is not set to now, so the leftover of a frame carries
    // over: a 0.033 s frame takes three steps and leaves 0.003 s. The small tolerance keeps
    // rounding from delaying a step that is just due.
    while (nextStep_ <= now + 1e-9) {
        Step();
        nextStep_ += kStepSeconds;
    }
}

// Reads the position back from the slider instead of keeping its own. The step that finds an end
// only flips the direction, so the slider goes 69, 70, 70, 69.
void XmultiScript::Step() {
    if (!X_slider)
        return;
    const float value = X_slider->value();
    if (up_) {
        if (value < kTopValue) {
            X_slider->SetValue(value + 1);
        } else {
            X_slider->SetValue(kTopValue);
            up_ = false;
        }
    } else {
        if (value > 0) {
            X_slider->SetValue(value - 1);
        } else {
            X_slider->SetValue(0);
            up_ = true;
        }
    }
    ShowBand();
}

void XmultiScript::ShowBand() {
    const int band = BandOf(X_slider->value());
    // Between two bands the previous band stays in force. At 25 the band is 2, so the multiplier
    // is x4 and a base of 100 offers 400.
    if (band >= 0)
        X_multy = band;
    x_value = X_multy + kLowestMultiplier;
    rewarded_cash = level_reward * x_value;
    const std::string cash = std::to_string(rewarded_cash);
    SetText(multy_text, cash);
    SetText(multy_text1, cash);
    for (size_t i = 0; i < X_values.size(); ++i) {
        Transform& marker = X_values[i]->transform();
        if (marker.childCount() > 1)
            marker.GetChild(1)->gameObject().SetActive(static_cast<int>(i) == X_multy);
    }
}

void XmultiScript::Cancel_InvokeRepeating() {
    CancelInvoke(kSweepCall);
}

// Closes the panel without paying.
void XmultiScript::close_xmulti() {
    CancelInvoke(kSweepCall);
    SetActive(xmulty_panel, false);
}

void XmultiScript::ShowInterstitialAD_() {
    if (Interstitial_AdManager::Instance)
        Interstitial_AdManager::Instance->ShowInterstitialAd();
}

}  // namespace velmora
