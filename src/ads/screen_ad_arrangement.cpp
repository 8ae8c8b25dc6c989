#include "ads/screen_ad_arrangement.h"

#include "ads/adaptive_banner_ad_manager.h"
#include "ads/banner_ad_manager.h"
#include "ads/rect_banner_ad_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace velmora {

void ScreenAdArrangement::Awake() {
    screen_ = gameObject().GetComponentInParent<Canvas>();
    if (!screen_)
        return;
    screenAlive_ = screen_->gameObject().aliveToken();
    listener_ = screen_->AddEnabledListener([this] { Arrange(); });
}

void ScreenAdArrangement::OnEnable() {
    // Under a canvas the canvas says when the screen comes on; an object that
    // turns on under a disabled canvas is not on screen.
    if (!screen_)
        Arrange();
}

void ScreenAdArrangement::OnDestroy() {
    if (screen_ && !screenAlive_.expired())
        screen_->RemoveEnabledListener(listener_);
}

void GamePlay_AdManager::Arrange() {
    if (Banner_AdManager::Instance)
        Banner_AdManager::Instance->ShowBannerAd();
    if (RectBanner_AdManager::Instance)
        RectBanner_AdManager::Instance->HideRectBannerAd();
    // The view itself, not HideAdaptiveBannerAd: the same effect.
    if (AdaptiveBanner_AdManager* adaptive = AdaptiveBanner_AdManager::Instance;
        adaptive && adaptive->bannerViewAdaptive)
        adaptive->bannerViewAdaptive->Hide();
}

void Screens_AdManager::Arrange() {
    if (Banner_AdManager::Instance)
        Banner_AdManager::Instance->ShowBannerAd();
    if (AdaptiveBanner_AdManager::Instance)
        AdaptiveBanner_AdManager::Instance->ShowAdaptiveBannerAd();
    if (RectBanner_AdManager::Instance)
        RectBanner_AdManager::Instance->HideRectBannerAd();
}

}  // namespace velmora
