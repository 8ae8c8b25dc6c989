// The real game drawn with its world kept between frames: under the start
// panel as play begins, then while cars are swiped out one after another (some
// drive off, some bump and shake the view), every so often the kept picture is
// checked against a whole redraw of the same frame. They must be the same to the pixel: no trails, no stale
// shadows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "app/harness/headless_options.h"
#include "level/level_objects_spawner.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "traffic/movable_controller.h"

namespace velmora::desktop {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(KeptWorldTest, InPlayTheKeptPictureIsAlwaysTheWholeRedraw) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Log::SetConsole(false);
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-kept-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    harness::HeadlessOptions game;
    game.dataDir = dir.string();
    game.seed = 1;
    game.skipSplash = true;
    game.level = 20;
    DesktopOptions options;
    options.noVsync = true;
    options.volume = 0;
    options.window = "360x640";
    {
        DesktopGame desktop(options, game);
        FrameRenderer& renderer = desktop.renderer();
        if (!renderer.keepsWorld())
            GTEST_SKIP() << "a multisampled window draws the world whole every frame";
        int w = 1, h = 1;
        desktop.window().DrawableSize(w, h);
        EventSystem& events = desktop.runtime().Get<EventSystem>();
        int checks = 0, partial = 0;
        auto check = [&] {
            partial += renderer.redrawnShare() < 0.5f;
            const std::vector<uint8_t> kept = FrameRenderer::ReadPixels(w, h);
            renderer.RedrawWorld();
            renderer.Draw(desktop.runtime(), w, h);
            const std::vector<uint8_t> whole = FrameRenderer::ReadPixels(w, h);
            int stale = 0;
            for (size_t p = 0; p + 3 < kept.size(); p += 4)
                stale += kept[p] != whole[p] || kept[p + 1] != whole[p + 1] || kept[p + 2] != whole[p + 2];
            EXPECT_EQ(0, stale);
            ++checks;
        };
        // The start panel over the board, fading as play starts, the camera turning.
        for (int i = 0; i < 150; ++i) {
            desktop.Step(kFrame);
            if (i % 15 == 5) {
                SCOPED_TRACE("start, frame " + std::to_string(i));
                check();
            }
        }
        partial = 0;
        const int startChecks = checks;
        for (int swipe = 0; swipe < 6 && LevelObjectsSpawner::MovablesCount() > 0; ++swipe) {
            MovableController& car = LevelObjectsSpawner::GetCar(0);
            Vec3 aim = car.Position();
            if (auto* box = car.gameObject().GetComponent<BoxCollider>())
                aim.y = box->bounds().max().y - 0.01f;
            const Vec3 at = Camera::main()->WorldToScreenPoint(aim);
            const Vec2 start(at.x, at.y), direction(swipe % 2 ? 0.0f : 1.0f, swipe % 2 ? 1.0f : 0.0f);
            events.PointerDown(start);
            desktop.Step(kFrame);
            for (int i = 1; i <= 5; ++i) {
                events.PointerMove(start + direction * (20.0f * static_cast<float>(i)));
                desktop.Step(kFrame);
            }
            events.PointerUp(start + direction * 100.0f);
            for (int i = 0; i < 40; ++i) {
                desktop.Step(kFrame);
                if (i % 8 != 3)
                    continue;
                SCOPED_TRACE("swipe " + std::to_string(swipe) + ", frame " + std::to_string(i));
                check();
            }
        }
        EXPECT_GE(checks - startChecks, 20);
        EXPECT_GE(partial, (checks - startChecks) / 2) << "most frames in play drew only what changed";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmora::desktop
