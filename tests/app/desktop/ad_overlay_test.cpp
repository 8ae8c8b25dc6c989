// The desktop's full-screen test ad over the real game in an offscreen window:
// what it shows, the rewarded countdown, the close control and the paused game.
// With VELMORA_SCREENSHOT_DIR set, the picture of the rewarded ad is saved there.

#include "app/desktop/ad_overlay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ads/all_ads_manager.h"
#include "app/desktop/desktop_app.h"
#include "app/harness/headless_options.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/png_writer.h"
#include "platform/device/app_lifecycle.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace velmora::desktop {
namespace {

// Runs a whole DesktopGame in a window, shows ads through All_AdsManager, and reads the overlay's
// texts, its pixels and the game's pause state. SetUp lets the game run before it starts the ads
// and again afterwards, so that a test can show an ad at once. While an ad is up, Step moves the
// ad's countdown but not the game's clock, so a reward reaches its callback only after the ad has
// been closed and the game has stepped again. Tests use the short frame where one step is enough
// and Run for longer spans.
constexpr float kFrame = 1.0f / 60.0f;
// Each step draws the whole picture on a software renderer: long steps keep the test short.
constexpr float kLongStep = 0.1f;

class AdOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The offscreen driver is chosen only when there is neither an X11 nor a Wayland display,
        // and the final 0 keeps a driver the caller has already set. It must come before the game
        // is made, since that opens the window.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Log::SetConsole(false);
        // The process id keeps test programs running side by side out of each other's saves. The
        // directory is emptied first because ids are reused, and an old save would change how the
        // game starts.
        dir = std::filesystem::temp_directory_path() / ("velmora-ad-overlay-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        harness::HeadlessOptions game;
        game.dataDir = dir.string();
        game.seed = 1;
        game.development = true;
        DesktopOptions options;
        options.noVsync = true;
        options.volume = 0;
        desktop = std::make_unique<DesktopGame>(options, game);
        Run(2.0);
        All_AdsManager::Instance->InitAds_onMainMenu();
        Run(1.0);
    }
    void TearDown() override {
        // The game goes first, so that nothing it still writes while closing lands in a directory
        // that has just been deleted.
        desktop.reset();
        std::filesystem::remove_all(dir);
    }

    void Run(double seconds) {
        // Time passes in whole steps, so 4.8 s is 48 steps and a span between two tenths is
        // rounded up. The 1e-6 keeps a rounding error in the sum from adding one more step.
        for (double t = 0; t + 1e-6 < seconds; t += kLongStep)
            desktop->Step(kLongStep);
    }
    // A missing object and an object without a Text both give "", so a test that expects "" does
    // not tell the two apart.
    std::string Words(const char* object) {
        GameObject* o = desktop->runtime().FindObjectByName(object);
        return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "";
    }
    // A press and release on the close control in the window's top right corner.
    void PressClose() {
        int w = 1, h = 1;
        desktop->window().DrawableSize(w, h);
        // The control's place is given in a layout 1920 units high, 115 units in from the right
        // and top edges. In a window 960 pixels high the scale is 0.5 and the point lies 57.5
        // pixels from both edges. Heights count upwards from the bottom, hence the subtraction for
        // the top.
        const float scale = static_cast<float>(h) / 1920.0f;
        const Vec2 at(static_cast<float>(w) - 115 * scale, static_cast<float>(h) - 115 * scale);
        EventSystem& events = desktop->runtime().Get<EventSystem>();
        events.PointerDown(at);
        desktop->Step(kFrame);
        events.PointerUp(at);
        desktop->Step(kFrame);
    }

    std::filesystem::path dir;
    std::unique_ptr<DesktopGame> desktop;
};

TEST_F(AdOverlayTest, ARewardedAdCountsDownFiveSecondsOverThePausedGameThenPays) {
    int rewards = 0;
    All_AdsManager::Instance->Show_RewardedAds([&] { ++rewards; });
    desktop->Step(kFrame);
    ASSERT_TRUE(desktop->adOverlay().visible());
    EXPECT_EQ(Words("AdFormat"), "Rewarded");
    EXPECT_EQ(Words("AdLabel"), "Test ad");
    EXPECT_TRUE(AppLifecycle::isPaused());
    const double gameTime = desktop->runtime().time().unscaledTime();
    Run(2.0);
    // Two of the five seconds have run, which leaves three.
    EXPECT_EQ(Words("AdCountdown"), "Reward in 3 s");
    // Exact equality is intended: a paused clock adds nothing at all, so there is no rounding to
    // allow for.
    EXPECT_EQ(desktop->runtime().time().unscaledTime(), gameTime);

    int w = 1, h = 1;
    desktop->window().DrawableSize(w, h);
    const std::vector<uint8_t> pixels = FrameRenderer::ReadPixels(w, h);
    if (const char* shots = std::getenv("VELMORA_SCREENSHOT_DIR"))
        WritePng(std::string(shots) + "/rewarded_ad_overlay.png", w, h, pixels, nullptr);
    // The middle of the window is the ad's dark ground, not the lot.
    const size_t middle =
        (static_cast<size_t>(h / 3) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
    // Pixels take four bytes, and the sample is at row h/3, column w/2. In a 540x960 picture that
    // is pixel 320 * 540 + 270 = 173070, byte 692280. The three colours together must stay under
    // 180, an average of 60 out of 255.
    EXPECT_LT(pixels[middle] + pixels[middle + 1] + pixels[middle + 2], 3 * 60);

    // Brings the total to just over 5.1 s, a little past the end of the countdown.
    Run(3.1);
    EXPECT_EQ(Words("AdCountdown"), "Reward earned");
    EXPECT_EQ(rewards, 0);  // paid once the game runs again
    PressClose();
    EXPECT_FALSE(desktop->adOverlay().visible());
    EXPECT_FALSE(AppLifecycle::isPaused());
    // A single step of the running game is enough to deliver the reward.
    Run(0.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_GT(desktop->runtime().time().unscaledTime(), gameTime);
}

TEST_F(AdOverlayTest, ClosingARewardedAdBeforeTheCountdownEndsPaysNothing) {
    int rewards = 0;
    All_AdsManager::Instance->Show_RewardedAds([&] { ++rewards; });
    // Stops 0.2 s short of the five seconds. PressClose adds two frames of 1/60 s, which still
    // does not reach the end.
    Run(4.8);
    PressClose();
    // Rewards are paid once the game runs again, so without this second a zero would prove
    // nothing.
    Run(1.0);
    EXPECT_FALSE(desktop->adOverlay().visible());
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdOverlayTest, AnInterstitialShowsItsNameAndNoCountdown) {
    All_AdsManager::Instance->Show_InterstitialAds();
    desktop->Step(kFrame);
    ASSERT_TRUE(desktop->adOverlay().visible());
    EXPECT_EQ(Words("AdFormat"), "Interstitial");
    EXPECT_EQ(Words("AdCountdown"), "");
    PressClose();
    // Closing has to end the ad in the SDK too, not just hide its picture.
    EXPECT_EQ(desktop->runtime().Get<ads_sdk::AdsSdk>().adOnScreen(), nullptr);
}

}  // namespace
}  // namespace velmora::desktop
