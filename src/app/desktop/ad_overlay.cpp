/*
 * Mirrors the SDK's current full-screen ad on a canvas of its own. Tick compares that ad with
 * shown_, opens or hides the screen on a change, and otherwise counts watched time for rewarded
 * formats. Presses go back to the SDK as clicks or a close, and reaching kRewardSeconds asks it
 * for the reward.
 */
#include "app/desktop/ad_overlay.h"

#include <cmath>
#include <string>

#include "content/ui/icons.h"
#include "content/ui/ui_builder.h"
#include "content/ui/ui_kit.h"
#include "content/ui/ui_palette.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace velmora::desktop {

namespace {

using content::ui::Place;

// Above every screen of the game.
constexpr int kSortingOrder = 1000;
constexpr Color kAdGround{0.10f, 0.11f, 0.16f, 1};
constexpr Color kAdWords{1, 1, 1, 1};
constexpr Color kAdSmallPrint{0.75f, 0.78f, 0.86f, 1};

}  // namespace

AdOverlay::AdOverlay(Runtime& runtime) : runtime_(runtime) {
    Runtime::BuildScope scope(runtime);
    Canvas& canvas = content::ui::MakeCanvas(runtime, "AdOverlay", kSortingOrder);
    root_ = &canvas.gameObject();
    // The whole ad takes the presses; a press on it is a click.
    Image& ground = content::ui::MakeImage(*root_, "AdBody", Place::Fill(), kAdGround);
    // The listeners capture this, so the overlay must stay at its address for as long as the
    // screen can be pressed.
    ground.gameObject().AddComponent<Button>().onClick.AddListener([this] { Click(); });
    format_ = &content::ui::Words(ground.gameObject(), "AdFormat", Place::Centre({0, 160}, {1000, 200}), "",
                                  110, kAdWords);
    content::ui::Caption(ground.gameObject(), "AdLabel", Place::Centre({0, 20}, {1000, 80}), "Test ad", 56,
                         kAdSmallPrint);
    countdown_ = &content::ui::Caption(ground.gameObject(), "AdCountdown",
                                       Place::Centre({0, -140}, {1000, 90}), "", 60, kAdWords);
    content::ui::IconButton(
        ground.gameObject(), "CloseAdButton",
        {{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {content::ui::kIconButton, content::ui::kIconButton}},
        content::ui::icon::kClose, [this] { Close(); });
    // root_, format_ and countdown_ are raw pointers, so a scene load must not destroy what they
    // point to.
    root_->DontDestroyOnLoad();
    root_->SetActive(false);
}

bool AdOverlay::visible() const {
    return root_->activeSelf();
}

int AdOverlay::secondsLeft() const {
    if (!shown_ || !ads_sdk::IsRewarded(shown_->format()) || earned_)
        return 0;
    // The small subtraction absorbs rounding in the summed time. With 4.0000000001 seconds left, a
    // plain ceil would say 5; this says 4.
    return static_cast<int>(std::ceil(kRewardSeconds - watched_ - 1e-9));
}

void AdOverlay::Tick(double seconds) {
    ads_sdk::AdsSdk& sdk = runtime_.Get<ads_sdk::AdsSdk>();
    const ads_sdk::FullScreenAd* ad = sdk.adOnScreen();
    if (ad != shown_) {
        if (ad)
            Show(*ad);
        else
            root_->SetActive(false);
        shown_ = ad;
        // The call that notices a change does not count its seconds, so a new ad starts from zero
        // watched time.
        return;
    }
    if (!ad || !ads_sdk::IsRewarded(ad->format()) || earned_)
        return;
    watched_ += seconds;
    if (watched_ + 1e-9 >= kRewardSeconds) {
        // Keeps the SDK's answer: once true, later calls stop counting and secondsLeft returns 0.
        earned_ = sdk.ViewerEarnReward();
        countdown_->text = "Reward earned";
    } else {
        countdown_->text = "Reward in " + std::to_string(secondsLeft()) + " s";
    }
}

void AdOverlay::Show(const ads_sdk::FullScreenAd& ad) {
    // Cleared for each new ad, or time watched on the previous one would count towards this
    // reward.
    watched_ = 0;
    earned_ = false;
    format_->text = std::string(ads_sdk::AdFormatTitle(ad.format()));
    countdown_->text = ads_sdk::IsRewarded(ad.format())
                           ? "Reward in " + std::to_string(static_cast<int>(kRewardSeconds)) + " s"
                           : "";
    root_->SetActive(true);
}

void AdOverlay::Close() {
    runtime_.Get<ads_sdk::AdsSdk>().ViewerClose();
    root_->SetActive(false);
    // Forgetting the ad means the next Tick shows whatever the SDK then has up as new, and
    // secondsLeft does not read a closed ad.
    shown_ = nullptr;
}

void AdOverlay::Click() {
    runtime_.Get<ads_sdk::AdsSdk>().ViewerClick();
}

}  // namespace velmora::desktop
