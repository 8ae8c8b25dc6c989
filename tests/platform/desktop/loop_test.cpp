// The window loop: keys reach their hooks, the mouse reaches the UI, the
// screen follows the window, and a screenshot comes after exact game time.

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/desktop/desktop_loop.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace velmora::desktop {
namespace {

class LoopTest : public GlFixture {
  protected:
    void Push(SDL_Event e) {
        e.key.windowID = SDL_GetWindowID(window->sdl());
        SDL_PushEvent(&e);
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Push(e);
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window->sdl());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Runs the loop for a few frames of real time.
    void RunBriefly(bool development) {
        LoopOptions options;
        options.exitAfter = 0.15;
        options.development = development;
        DesktopLoop loop(*runtime, *window, *renderer, options, hooks);
        EXPECT_EQ(0, loop.Run());
    }

    DesktopHooks hooks;
};

TEST_F(LoopTest, KeysCallTheirHooksAndDeveloperKeysOnlyInDevelopmentBuilds) {
    std::vector<std::string> calls;
    hooks.back = [&] { calls.push_back("back"); };
    hooks.developmentKeys[1] = [&] { calls.push_back("F1"); };
    hooks.developmentKeys[4] = [&] { calls.push_back("F4"); };
    hooks.developmentKeys[10] = [&] { calls.push_back("F10"); };
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_F1, SDLK_F4, SDLK_F10})
        Key(k);
    RunBriefly(false);
    EXPECT_EQ(std::vector<std::string>{"back"}, calls);

    calls.clear();
    // F2 has no hook; F11 is full screen, never a development key.
    for (SDL_Keycode k : {SDLK_F1, SDLK_F2, SDLK_F4, SDLK_F10, SDLK_ESCAPE})
        Key(k);
    RunBriefly(true);
    EXPECT_EQ((std::vector<std::string>{"F1", "F4", "F10", "back"}), calls);
}

TEST_F(LoopTest, AMouseClickReachesAButtonThroughTheEventSystem) {
    GameObject* canvas = runtime->CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* go = runtime->CreateObject("button", &canvas->transform());
    auto& rt = go->AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = Vec2(0, 0);
    rt.sizeDelta = Vec2(50, 50);  // the lower-left corner of the screen
    go->AddComponent<Image>();
    int clicks = 0;
    go->AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    // Window rows count from the top: the bottom-left corner is (10, height - 10).
    Mouse(SDL_MOUSEBUTTONDOWN, 10, kHeight - 10);
    Mouse(SDL_MOUSEBUTTONUP, 10, kHeight - 10);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);  // the top-left corner: no button there
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    RunBriefly(false);
    EXPECT_EQ(1, clicks);
}

TEST_F(LoopTest, TheScreenFollowsTheWindowAndAScreenshotComesAfterExactGameTime) {
    SDL_SetWindowSize(window->sdl(), 200, 300);
    LoopOptions options;
    auto file =
        std::filesystem::temp_directory_path() / ("velmora_loop_" + std::to_string(getpid()) + ".png");
    options.screenshot = file.string();
    options.screenshotAfter = 0.5;
    int shots = 0;
    hooks.onScreenshot = [&] { ++shots; };
    DesktopLoop counted(*runtime, *window, *renderer, options, hooks);
    ASSERT_EQ(0, counted.Run()) << counted.error();
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    EXPECT_EQ(w, Screen::Current().width());
    EXPECT_EQ(h, Screen::Current().height());
    // Thirty frames of 1/60 s, however long they took to draw.
    EXPECT_EQ(30u, runtime->time().frameCount());
    EXPECT_EQ(1, shots);
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);

    options.screenshot = "/nonexistent-dir/shot.png";
    DesktopLoop failing(*runtime, *window, *renderer, options, {});
    EXPECT_EQ(2, failing.Run());
    EXPECT_NE(std::string::npos, failing.error().find("/nonexistent-dir/shot.png"));
}

}  // namespace
}  // namespace velmora::desktop
