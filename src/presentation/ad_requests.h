#pragma once
// What the menus, the loading screens and the privacy gate ask of the ads and
// rewards layers: the ads manager's menu start, interstitials, rewarded videos
// and banners, the shared close counter, the splash ads' loaded flags, and the
// coin store. Each request is recorded by name, in order, and goes to the ads
// manager, the format managers and the store screen when they exist. The coin
// store's free-coins routine goes to the handlers installed for it. The splash
// polls read the managers' flags, or else ask the installed handler.

#include <functional>
#include <string>
#include <vector>

namespace velmora::AdRequests {

void InitAds_onMainMenu();
// The ads manager decides whether one shows.
void Show_InterstitialAds();
void ShowInterstitialAd();
void ShowIntersetialAdForPopup();
// `onReward` runs once, only when the reward is earned.
void Show_RewardedAds(std::function<void()> onReward);

void ShowAdaptiveBanner();
void ShowBanner();
void HideBanner();
void ShowRectBanner();
void HideRectBanner();
// The ads manager's layout flags `rectangle_banner` and `banner_adaptive`.
void SetBannerFlags(bool rectangle_banner, bool banner_adaptive);

// The ads manager's ShopPanel_Count, shared with the in-game settings close.
int ShopPanel_Count();
void SetShopPanel_Count(int count);

// The splash flags of the format managers: true once when an ad has loaded
// (reading clears it).
bool TakeSplashBannerLoaded();
bool TakeAdaptiveBannerLoaded();
bool TakeRectBannerLoaded();
bool TakeSplashInterstitialLoaded();

// The coin store: its screen (the scene's StoreUIController), and its
// free-coins routine after a reward.
void OpenStore();
void freeCoins_Shop();

// The requests since the last Clear, by the names above.
const std::vector<std::string>& Recorded();
void Clear();

// What an installed layer does for each request; an empty entry does nothing.
struct Handlers {
    std::function<void(const std::string& request)> onRequest;
    std::function<void(std::function<void()> onReward)> showRewarded;
    std::function<bool(const std::string& flag)> takeLoaded;
};
void Install(Handlers handlers);

}  // namespace velmora::AdRequests
