/*
 * Awake picks the panel from the stored acceptance and schedules the rest with delayed calls. Both
 * ways through the gate end in StartLoading, which starts the LoadingManager's bar. The ads run
 * beside this on repeating polls that cancel themselves by name once their ad has been shown.
 */
#include "presentation/privacy_script.h"

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/device/device_info.h"
#include "platform/store/preference_store.h"
#include "presentation/ad_requests.h"
#include "presentation/loading_manager.h"
#include "presentation/optional_ui.h"

namespace velmora {

namespace {

void StartLoading() {
    if (LoadingManager::instance)
        LoadingManager::instance->StartLoadingProgress();
}

}  // namespace

// When the object is created: the gate decides before the first frame what
// the player sees.
void privacy_script::Awake() {
    DeviceInfo::SetSleepTimeout(DeviceInfo::kNeverSleep);
    PreferenceStore& prefs = PreferenceStore::Current();
    // Cleared on every pass through the gate; MenuManager::cros_popup reads it to choose its
    // interstitial.
    prefs.SetInt(StoredKeys::kSplash, 0);
    if (prefs.GetInt(StoredKeys::kAcceptPolicy) != 0) {
        SetActive(privacy_panel, false);
        SetActive(loading_panel, true);
        // LoadingManager sets its instance in Start, so a call straight from Awake could find none
        // and start no bar. The delay gives it time to appear.
        Invoke("cancel_privacy", kCancelDelay, [this] { cancel_privacy(); });
    } else {
        SetActive(privacy_panel, true);
        SetActive(loading_panel, false);
    }
    Invoke("Show_ADs", kAdsDelay, [this] { Show_ADs(); });
}

// The acceptance is stored before loading starts, so the next launch takes the other branch of
// Awake.
void privacy_script::accept_privacy() {
    PreferenceStore::Current().SetInt(StoredKeys::kAcceptPolicy, 1);
    SetActive(privacy_panel, false);
    SetActive(loading_panel, true);
    StartLoading();
}

void privacy_script::cancel_privacy() {
    SetActive(privacy_panel, false);
    SetActive(loading_panel, true);
    StartLoading();
}

// The numbers are the first delay and then the interval. Counted from Awake, the banners are
// looked for from about 3.25 seconds and the interstitial from about 7 seconds.
void privacy_script::Show_ADs() {
    InvokeRepeating("showadaptivead", 0.25f, 0.25f, [this] { showadaptivead(); });
    InvokeRepeating("showIntersetial", 4.0f, 0.25f, [this] { showIntersetial(); });
    InvokeRepeating("show_banner", 0.25f, 0.1f, [this] { show_banner(); });
}

void privacy_script::show_banner() {
    if (AdRequests::TakeSplashBannerLoaded()) {
        AdRequests::ShowBanner();
        // The name must match the one given to InvokeRepeating, or the poll would go on.
        CancelInvoke("show_banner");
    }
}

void privacy_script::showadaptivead() {
    if (AdRequests::TakeAdaptiveBannerLoaded()) {
        AdRequests::ShowAdaptiveBanner();
        CancelInvoke("showadaptivead");
    }
}

void privacy_script::showIntersetial() {
    if (AdRequests::TakeSplashInterstitialLoaded()) {
        AdRequests::ShowInterstitialAd();
        CancelInvoke("showIntersetial");
    }
}

void privacy_script::showarectangle() {
    if (AdRequests::TakeRectBannerLoaded()) {
        AdRequests::ShowRectBanner();
        CancelInvoke("showarectangle");
    }
}

}  // namespace velmora
