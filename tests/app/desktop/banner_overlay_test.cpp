// The desktop's banners over the real game in an offscreen window, portrait and
// landscape: the plates sit where the SDK puts the views, the HUD's buttons
// move clear of them, and the panels take the rectangle. With
// VELMORA_SCREENSHOT_DIR set, each picture is saved there.

#include "app/desktop/banner_overlay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/desktop/desktop_app.h"
#include "app/harness/headless_options.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/png_writer.h"
#include "platform/ui/rect_transform.h"
#include "presentation/ad_requests.h"
#include "presentation/game_ui_controller.h"

namespace velmora::desktop {
namespace {

// Opens the game in three window sizes, shows both banners and compares the screen rectangles of
// named controls with the frames of the banner views on screen. One test walks from play to the
// win panel and then to the menu, because the banners stay up across those changes and the
// controls have to be clear of them in play and again in the menu. After each change it runs a few
// steps so that the layout can settle before anything is measured.
constexpr float kLongStep = 0.1f;

class BannerOverlayTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // The caller's own driver setting wins, because the last argument is 0. The choice has to
        // be made before the DesktopGame below opens its window.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Log::SetConsole(false);
        dir = std::filesystem::temp_directory_path() / ("velmora-banners-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        harness::HeadlessOptions game;
        game.dataDir = dir.string();
        game.seed = 1;
        game.skipSplash = true;
        DesktopOptions options;
        options.noVsync = true;
        options.volume = 0;
        // The parameter is the window size as text, such as "1280x720", so each size gets a game
        // and a window of its own.
        options.window = GetParam();
        desktop = std::make_unique<DesktopGame>(options, game);
        Run(3.0);
    }
    void TearDown() override {
        // The game is destroyed before its data directory is removed, since it may still use the
        // directory until then.
        desktop.reset();
        std::filesystem::remove_all(dir);
    }
    void Run(double seconds) {
        // Steps are a tenth of a second, so Run(0.3) makes three. The small margin stops rounding
        // in the sum from adding a fourth.
        for (double t = 0; t + 1e-6 < seconds; t += kLongStep)
            desktop->Step(kLongStep);
    }
    // The size is part of the file name, as in banners_play_540x960.png, so the three runs do not
    // overwrite one another's pictures. Without the environment variable no pixels are read.
    void Shot(const std::string& name) {
        int w = 1, h = 1;
        desktop->window().DrawableSize(w, h);
        if (const char* shots = std::getenv("VELMORA_SCREENSHOT_DIR"))
            WritePng(std::string(shots) + "/banners_" + name + "_" + GetParam() + ".png", w, h,
                     FrameRenderer::ReadPixels(w, h), nullptr);
    }
    // Nothing for a control that is not on screen.
    Rect ScreenRectOf(const char* name) {
        GameObject* object = desktop->runtime().FindObjectByName(name);
        // A control that is missing gives a default Rect, which is expected to overlap no banner.
        // An absent button therefore passes the check; it does not fail the test.
        return object ? object->GetComponent<RectTransform>()->ScreenRect() : Rect{};
    }
    static bool Overlap(const Rect& a, const ScreenArea& b) {
        // The comparisons are strict, so rectangles that merely touch do not overlap. For a button
        // from y 100 to 200 and a banner from 200 to 300, the last test is 200 < 200, which is
        // false.
        return a.xMin() < b.x + b.width && b.x < a.xMax() && a.yMin() < b.y + b.height && b.y < a.yMax();
    }

    std::filesystem::path dir;
    std::unique_ptr<DesktopGame> desktop;
};

TEST_P(BannerOverlayTest, StripsLeaveTheHudAndMenuControlsClearAndPanelsTakeTheRectangle) {
    AdRequests::ShowAdaptiveBanner();
    AdRequests::ShowBanner();
    Run(0.3);
    ads_sdk::AdsSdk& sdk = desktop->runtime().Get<ads_sdk::AdsSdk>();
    // The adaptive banner and the plain one, both drawn by the overlay.
    EXPECT_EQ(desktop->bannerOverlay().visibleCount(), 2);
    // The SDK's list can also hold views that are not on screen, and their frames must not count
    // against the controls.
    for (const ads_sdk::BannerView* view : sdk.bannerViews()) {
        if (!view->onScreen())
            continue;
        for (const char* button : {"PauseButton", "settingsButton", "TotalCoins", "skipButton",
                                   "shield_button", "hideHurdel", "RewardedButton", "HintButton"})
            EXPECT_FALSE(Overlap(ScreenRectOf(button), view->Frame()))
                << button << " under the " << ads_sdk::AdPositionName(view->position()) << " banner";
    }
    Shot("play");

    auto* screen = desktop->runtime().FindObjectOfType<GameUIController>();
    ASSERT_NE(screen, nullptr);
    // The panel puts the rectangle in place of the plain banner, so the count stays at two while
    // one of the views changes.
    screen->show_levelWin_Pannel();
    Run(0.5);
    EXPECT_EQ(desktop->bannerOverlay().visibleCount(), 2);  // the adaptive strip and the rectangle
    Shot("win_panel");

    // The controls checked from here on belong to the menu. The SDK reference taken during play is
    // used again, so the SDK has to outlive this change of screen.
    screen->loadHome();
    Run(0.5);
    EXPECT_EQ(desktop->bannerOverlay().visibleCount(), 2);
    for (const ads_sdk::BannerView* view : sdk.bannerViews()) {
        if (!view->onScreen())
            continue;
        for (const char* control : {"ShowWheelCanvas", "CoinPlate", "ShowLoadingCanvas",
                                    "ShowModeSelectionCanvas", "ShowPrivacyPolicyCanvas", "Exit_btn"})
            EXPECT_FALSE(Overlap(ScreenRectOf(control), view->Frame()))
                << control << " under the " << ads_sdk::AdPositionName(view->position()) << " banner";
    }
    Shot("menu");
}

INSTANTIATE_TEST_SUITE_P(Windows, BannerOverlayTest, ::testing::Values("540x960", "1080x1920", "1280x720"),
                         [](const ::testing::TestParamInfo<const char*>& size) {
                             // Test names may hold letters, digits and underscores and must differ
                             // within the suite. "540x960" becomes "w540_960".
                             std::string name = size.param;
                             for (char& c : name)
                                 if (c == 'x')
                                     c = '_';
                             return "w" + name;
                         });

}  // namespace
}  // namespace velmora::desktop
