/*
 * Sets up the game in a window, runs it and turns the outcome into an exit status. RunDesktop
 * decides whether a window makes sense, builds a DesktopGame and hands control to its loop. The
 * loop calls back through hooks that tick the overlays, answer Esc, print the JSON lines and poll
 * the level pack, which loads on another thread while the splash shows. The hooks hold plain
 * pointers into Subsystems, so the loop has to go before what they point at. Results go to
 * standard output and errors to standard error.
 */
#include "app/desktop/desktop_app.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/desktop/ad_overlay.h"
#include "app/desktop/back_key.h"
#include "app/desktop/banner_overlay.h"
#include "app/harness/game_start.h"
#include "app/harness/headless_options.h"
#include "app/harness/headless_run.h"
#include "app/harness/size_option.h"
#include "app/harness/state_line.h"
#include "content/game_assets.h"
#include "content/game_scene.h"
#include "content/game_session.h"
#include "level/game_controller.h"
#include "level/level.h"
#include "level/level_controller.h"
#include "level/level_database_loader.h"
#include "level/level_objects_spawner.h"
#include "level/load_error.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_bridge.h"
#include "platform/desktop/desktop_loop.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/gl.h"
#include "platform/desktop/scene_pick.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/device/app_lifecycle.h"
#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/store/preference_autosave.h"
#include "platform/ui/event_system.h"
#include "traffic/movable_controller.h"

namespace velmora::desktop {

namespace {

using Json = nlohmann::ordered_json;

// No window opens (as opposed to a bad option or data file).
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program's own start-up code runs this before main.
const std::chrono::steady_clock::time_point kStarted = std::chrono::steady_clock::now();

// Uses the steady clock, so a change of the system time does not distort the figure.
double MsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStarted).count();
}

// One line for each fault, so a data file with several mistakes can be mended in one go.
void PrintFaults(const LoadError& error) {
    for (const LoadFault& fault : error.faults())
        std::cerr << "velmora: " << fault.ToString() << '\n';
}

// The process's peak resident memory in megabytes (VmHWM), or -1.
double PeakMemoryMB() {
    // Where this file does not exist the stream fails, the loop ends at once and the result is -1.
    std::ifstream status("/proc/self/status");
    std::string line;
    // The number follows the six characters of the label and is in kB; strtod skips the blanks
    // before it and stops at the unit. "VmHWM: 204800 kB" gives 200.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1;
}

// Rounds to thousandths in double: 1.23456 becomes 1.235. Rounding in float would print a long
// tail of digits in the JSON.
Json Round3(const Vec3& v) {
    auto r = [](float f) { return std::round(static_cast<double>(f) * 1000.0) / 1000.0; };
    return Json::array({r(v.x), r(v.y), r(v.z)});
}

// Counts the ancestor itself as well, so a mesh on the car's own root object is still the car's.
bool IsUnder(const Transform& t, const Transform& ancestor) {
    return &t == &ancestor || t.IsChildOf(ancestor);
}

// What the camera shows at a world point: the point on the screen (drawable
// pixels, origin bottom-left) and in the window (window units, origin top-left),
// and the renderer drawn there with its colour before light.
Json Probe(const Camera& camera, const Vec3& world, const DesktopWindow& window, const Transform* owner) {
    // Starting from 1 keeps the divisions below from dividing by zero should a size not be filled
    // in.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    window.WindowSize(ww, wh);
    window.DrawableSize(dw, dh);
    const Vec3 screen = camera.WorldToScreenPoint(world);
    Json j;
    j["world"] = Round3(world);
    j["screen"] = {std::round(screen.x * 10) / 10, std::round(screen.y * 10) / 10};
    // Scales from drawable pixels to window units and flips y. With a drawable of 1080x1920 and a
    // window of 540x960, the screen point (270, 1500) becomes (135, 210).
    j["window"] = {
        std::round(screen.x * static_cast<float>(ww) / static_cast<float>(dw)),
        std::round((static_cast<float>(dh) - screen.y) * static_cast<float>(wh) / static_cast<float>(dh))};
    // The pick can hit something other than what the caller aimed at, such as an object standing
    // in front. onOwner tells the two apart, and is left out when no owner is given.
    if (std::optional<PickHit> hit = PickMesh(camera, Vec2(screen))) {
        const Color c = hit->color;
        j["object"] = hit->renderer->gameObject().name();
        j["color"] = Round3(Vec3(c.r, c.g, c.b));
        if (owner)
            j["onOwner"] = IsUnder(hit->renderer->transform(), *owner);
    } else {
        // An explicit null says that no mesh was hit; the line then has no colour.
        j["object"] = nullptr;
    }
    return j;
}

// Builds the --probe line from the main camera and the level in play. When either is lacking the
// line carries an error in place of the figures, so a reader still gets one line of valid JSON.
Json ProjectionLine(const DesktopWindow& window) {
    Json line;
    line["type"] = "projection";
    const Camera* camera = Camera::main();
    const Level* level = LevelController::CurrentLevel;
    if (!camera || !level) {
        line["error"] = !camera ? "no main camera" : "no level in play";
        return line;
    }
    const Screen& screen = Screen::Current();
    line["screen"] = {screen.width(), screen.height()};
    // The level's size runs along world x and z, with y as height: a lot of 10 by 12 has its
    // centre at (5, 0, 6).
    const Vec3 centre(static_cast<float>(level->size.x) * 0.5f, 0, static_cast<float>(level->size.y) * 0.5f);
    line["lot"] = Probe(*camera, centre, window, nullptr);
    Json cars = Json::array();
    for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
        MovableController& car = LevelObjectsSpawner::GetCar(i);
        // The middle of the roof: the body's colour, whichever way the car faces.
        Vec3 roof = car.Position();
        // Without a renderer the car's own position serves as the point to probe.
        if (car.movableRenderer) {
            const Bounds body = car.movableRenderer->bounds();
            roof = Vec3(body.center.x, body.max().y, body.center.z);
        }
        Json c = Probe(*camera, roof, window, &car.transform());
        c["index"] = i;
        // Where its headlights are, and where the sun casts its roof's middle.
        Json lamps = Json::array();
        // Looks only at the direct children of "Body"; a car without such a child gets an empty
        // list.
        if (const Transform* body = car.transform().Find("Body"))
            for (int k = 0; k < body->childCount(); ++k)
                if (const Transform* part = body->GetChild(k); part->gameObject().name() == "Headlight")
                    lamps.push_back(Probe(*camera, part->position(), window, &car.transform()));
        c["headlights"] = lamps;
        const Vec3 sun = SceneRenderer::LightDirection();
        // Follows the light from the roof down to height 0. With the roof at height 1.5 and a
        // light direction of (0.5, -1, 0.25), the factor is -1.5, so the point moves by 0.75 in x
        // and 0.375 in z and its height becomes 0. The direction must have a y other than zero. No
        // owner is passed, since the point lies on the ground and not on the car.
        c["shadow"] = Probe(*camera, roof - sun * (roof.y / sun.y), window, nullptr);
        cars.push_back(c);
    }
    line["cars"] = cars;
    return line;
}

// The level pack, loaded on a thread of its own from the splash's first frame
// on: the splash shows no level, and the thousand levels need not hold up its
// first frame. "Game" waits for it. A pack that does not load ends the run
// (its faults are printed, exit status 2) before "Game" is built.
class LevelPackLoader {
  public:
    explicit LevelPackLoader(content::AssetFiles files) : files_(std::move(files)) {}
    // Waits for a load still under way, so the thread does not outlast the loader. After Finish
    // has taken the result the future is no longer valid and there is nothing to wait for.
    ~LevelPackLoader() {
        if (loading_.valid())
            loading_.wait();
    }
    LevelPackLoader(const LevelPackLoader&) = delete;
    LevelPackLoader& operator=(const LevelPackLoader&) = delete;

    // Further calls do nothing. finished_ is checked too, because taking the result leaves the
    // future invalid, which alone would look like a load not yet started. The thread gets its own
    // copy of the path and touches no member.
    void Start() {
        if (!loading_.valid() && !finished_)
            loading_ =
                std::async(std::launch::async, [file = files_.levels] { return LoadLevelDatabase(file); });
    }

    // On the main thread: once the pack is in, puts it and the skins into the
    // assets and the session. With `wait`, starts it if need be and waits for
    // it. Whether they are there.
    bool Finish(content::GameAssets& assets, content::GameSession& session, bool wait) {
        // The answer stays the same from here on, so the poll before every frame costs next to
        // nothing once the pack is in.
        if (finished_)
            return !fault_;
        // Without wait this is a poll: a timeout of zero asks whether the result is there and
        // returns at once. The valid() test comes first, as a future without a state must not be
        // waited on.
        if (wait)
            Start();
        else if (!loading_.valid() || loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        // Set before the result is taken, so that a pack that fails is not loaded a second time.
        finished_ = true;
        try {
            // get() blocks until the thread is done and rethrows here what the load threw. The
            // levels go in first, then the session takes its skins from the assets.
            content::AddLevels(assets, loading_.get(), files_);
            session.AddSkins(assets.skins);
        } catch (const LoadError& e) {
            fault_ = e;
            // The splash's own changes are not kept: the saved progress stays as it was.
            session.prefs().StopSaving();
            // Asks for the end of the run; RunDesktop finds the fault after the loop and prints
            // it.
            Application::Quit();
        }
        return !fault_;
    }

    // Points into this object, so it is good only as long as the loader lives.
    const LoadError* fault() const { return fault_ ? &*fault_ : nullptr; }

  private:
    content::AssetFiles files_;
    // Valid from Start until Finish takes the result.
    std::future<LevelDatabase> loading_;
    bool finished_ = false;
    // Empty both before the load is over and after a good one; finished_ tells these apart.
    std::optional<LoadError> fault_;
};

}  // namespace

// The parser writes straight into options, which therefore has to outlive the parsing. An option
// not given keeps the value options had before.
void AddDesktopOptions(CLI::App* play, DesktopOptions& options) {
    play->add_option(
            "--window", options.window,
            "Window size in window units, WxH (default: portrait, 85% of the screen's usable height)")
        ->check(harness::SizeValidator("540x960"));
    play->add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 toggles)");
    play->add_flag("--no-vsync", options.noVsync,
                   "Neither wait for the display nor cap frames at 60 a second (for measuring)");
    play->add_option("--volume", options.volume, "Master volume, 0 to 1")
        ->check(CLI::Range(0.0f, 1.0f))
        ->capture_default_str();
    play->add_option("--screenshot", options.screenshot,
                     "Write the frame as a PNG after --after seconds, then exit");
    play->add_option("--after", options.after, "Seconds of game time before the screenshot or the probe")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    play->add_flag("--probe", options.probe, "Print where the lot's centre and each car are on the screen");
    play->add_option("--exit-after", options.exitAfter, "Stop after this many seconds of real time")
        ->check(CLI::NonNegativeNumber);
    play->add_flag("--state-at-exit", options.stateAtExit, "Print the state line when the game ends");
    play->add_flag("--frame-figures", options.frameFigures, "Print frame times and peak memory at exit");
    play->add_flag(
        "--first-frame", options.firstFrame,
        "Exit once the first frame is in the window, printing the time from start and peak memory");
}

// The game's subsystems, in the order they must be built (and the reverse of
// the order they go): the session outlives the runtime, the window the renderer.
struct DesktopGame::Subsystems {
    // Declared first, so it is destroyed last, after the body of the destructor below has let go
    // of the rest.
    std::unique_ptr<content::GameAssets> assets;
    // Null with --skip-splash, when the levels are loaded together with the other assets; its
    // users test for that.
    std::unique_ptr<LevelPackLoader> levelPack;
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<content::GameSession> session;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<AdOverlay> adOverlay;
    std::unique_ptr<BannerOverlay> bannerOverlay;
    std::unique_ptr<FrameRenderer> renderer;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<DesktopBridge> bridge;
    std::unique_ptr<DesktopLoop> loop;

    // The loader goes first, which waits for its thread. The two global instances are cleared
    // before the objects behind them are freed, so nothing can reach them during the rest. The
    // loop goes before the overlays its hooks point to, and the window last of these, after the
    // renderer that draws in it.
    ~Subsystems() {
        levelPack.reset();
        AudioFacility::SetInstance(nullptr);
        SystemBridge::SetInstance(nullptr);
        bridge.reset();
        loop.reset();
        audio.reset();
        bannerOverlay.reset();
        adOverlay.reset();
        runtime.reset();
        renderer.reset();
        session.reset();
        window.reset();
    }
};

// Builds the parts in dependency order and starts the first scene. If a step throws, the
// destructor of Subsystems still runs and takes down what was built so far; resetting a part not
// yet made does nothing.
DesktopGame::DesktopGame(const DesktopOptions& options, const harness::HeadlessOptions& game)
    : subsystems_(std::make_unique<Subsystems>()) {
    Subsystems& p = *subsystems_;
    // Holds a value from the start, so it is empty below only when --window was given and could
    // not be parsed.
    std::optional<glm::ivec2> size = glm::ivec2(0, 0);  // the window's own default
    if (!options.window.empty())
        size = harness::ParseSize(options.window);
    if (!size)
        throw std::runtime_error("--window " + harness::SizeFault(options.window, "540x960"));
    const std::filesystem::path dataDir = harness::DataDirectory(game);
    const std::string assetsDir = harness::AssetsDirectory(game);
    // With --skip-splash the first frame is the game's: everything loads first.
    const content::AssetFiles files = harness::AssetFilesOf(game);
    // A level pack that does not load throws from here with --skip-splash; otherwise its fault
    // turns up later, in Finish.
    if (game.skipSplash) {
        p.assets = content::LoadGameAssets(files);
    } else {
        p.assets = content::LoadAssetsButLevels(files);
        p.levelPack = std::make_unique<LevelPackLoader>(files);
    }

    WindowOptions windowOptions;
    windowOptions.width = size->x;
    windowOptions.height = size->y;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.vsync = !options.noVsync;
    std::string error;
    p.window = DesktopWindow::Open(windowOptions, &error);
    if (!p.window)
        throw WindowError(error);

    // With the pack still to come the session starts from the data directory alone, and Finish
    // adds the skins.
    p.session = p.levelPack ? std::make_unique<content::GameSession>(dataDir)
                            : std::make_unique<content::GameSession>(dataDir, *p.assets);
    p.runtime = std::make_unique<Runtime>();
    // The level counters, clock and random seed have to be set before the first scene starts and
    // reads them.
    harness::ApplyStartOptions(game, *p.session);
    harness::ApplySdkOptions(game, *p.assets, dataDir);
    p.runtime->Get<PreferenceAutosave>();
    p.adOverlay = std::make_unique<AdOverlay>(*p.runtime);
    p.bannerOverlay = std::make_unique<BannerOverlay>(*p.runtime);

    p.renderer =
        std::make_unique<FrameRenderer>(FontFiles::InDirectory(std::filesystem::path(assetsDir) / "fonts"));
    p.audio = std::make_unique<SdlAudio>(options.volume);
    AudioFacility::SetInstance(p.audio.get());

    LoopOptions loopOptions;
    loopOptions.screenshot = options.screenshot;
    loopOptions.screenshotAfter = options.after;
    loopOptions.exitAfter = options.exitAfter;
    loopOptions.development = game.development;
    // A cap of 0 stands for no cap, going with vsync switched off above, so that frames can be
    // measured at full speed.
    loopOptions.frameCap = options.noVsync ? 0 : 60;
    loopOptions.stopAtFirstFrame = options.firstFrame;
    DesktopHooks hooks;
    AdOverlay* overlay = p.adOverlay.get();
    // Back closes a full-screen ad before it reaches the game under it.
    hooks.back = [overlay] {
        if (overlay->visible())
            overlay->Close();
        else
            PressBack();
    };
    // F1 first level, F2 previous level, F3 skip, F4 replay, F5 network on or off.
    hooks.developmentKeys[1] = [] { GameController::FirstLevelDev(); };
    hooks.developmentKeys[2] = [] { GameController::PrevLevelDev(); };
    hooks.developmentKeys[3] = [] { GameController::SkipLevel(); };
    hooks.developmentKeys[4] = [] { GameController::ReplayLevel(); };
    hooks.developmentKeys[5] = [] {
        // Reads the state at the time of the press, so after a start with --offline the first
        // press switches the network on.
        const bool online = DeviceInfo::reachability() != NetworkReachability::NotReachable;
        DeviceInfo::SetReachability(online ? NetworkReachability::NotReachable
                                           : NetworkReachability::ViaLocalArea);
        Log::Info(online ? "Network off" : "Network on");
    };
    BannerOverlay* banners = p.bannerOverlay.get();
    SdlAudio* audio = p.audio.get();
    LevelPackLoader* levelPack = p.levelPack.get();
    content::GameAssets* assets = p.assets.get();
    content::GameSession* session = p.session.get();
    // Runs before each frame of the loop. The last call is a poll that does not wait, so the
    // splash keeps moving while the pack loads.
    hooks.beforeFrame = [overlay, banners, audio, levelPack, assets, session](double seconds) {
        overlay->Tick(seconds);
        banners->Tick();
        audio->ReportOpening();
        if (levelPack)
            levelPack->Finish(*assets, *session, false);
    };
    DesktopWindow* shown = p.window.get();
    if (options.probe && !options.screenshot.empty()) {
        hooks.onScreenshot = [shown] { std::cout << ProjectionLine(*shown).dump() << std::endl; };
    } else if (options.probe) {
        // The closure carries its own printed flag, which limits this to one line. The small
        // tolerance covers rounding in summed frame times: a clock at 2.9999999 counts as having
        // reached 3.
        hooks.onFrame = [shown, after = options.after, printed = false](double time) mutable {
            if (!printed && time + 1e-6 >= after) {
                printed = true;
                std::cout << ProjectionLine(*shown).dump() << std::endl;
            }
        };
    }
    // The figures are printed before the pack starts to load, so neither the time nor the peak
    // memory includes the levels.
    hooks.onFirstFrame = [levelPack, print = options.firstFrame] {
        if (print) {
            Json line;
            line["type"] = "firstFrame";
            line["ms"] = std::round(MsSinceStart() * 10) / 10;
            line["peakMemoryMB"] = std::round(PeakMemoryMB() * 10) / 10;
            std::cout << line.dump() << std::endl;
        }
        if (levelPack)
            levelPack->Start();
    };
    // The screen is the window's drawable before the first scene frames its camera.
    p.loop = std::make_unique<DesktopLoop>(*p.runtime, *p.window, *p.renderer, loopOptions, hooks);
    DesktopLoop* loop = p.loop.get();
    // Set only now because the audio is built before the loop that does the shaking.
    p.audio->onVibrate = [loop](const VibrationRequest& request) { loop->Shake(request.isShort); };

    p.bridge = std::make_unique<DesktopBridge>();
    SystemBridge::SetInstance(p.bridge.get());

    content::SceneOptions scenes;
    scenes.skipSplash = game.skipSplash;
    // Unlike the poll before each frame, this waits for the pack and starts it if necessary. False
    // means that it did not load.
    if (levelPack)
        scenes.assetsReady = [levelPack, assets, session] {
            return levelPack->Finish(*assets, *session, true);
        };
    // The scenes have to be registered before the first one is started by name.
    content::RegisterGameScenes(*p.runtime, *p.assets, scenes);
    Runtime* runtime = p.runtime.get();
    // The frames run here advance the game by a sixtieth of a second each, with no drawing and no
    // window events.
    harness::StartFirstScene(*p.runtime, game, [runtime] { runtime->Frame(1.0f / 60.0f); });
}

// Defined here, where Subsystems is a complete type, as deleting it through unique_ptr requires.
DesktopGame::~DesktopGame() = default;

// This and the accessors below give references that are good only while the DesktopGame lives.
Runtime& DesktopGame::runtime() {
    return *subsystems_->runtime;
}
DesktopWindow& DesktopGame::window() {
    return *subsystems_->window;
}
FrameRenderer& DesktopGame::renderer() {
    return *subsystems_->renderer;
}
DesktopLoop& DesktopGame::loop() {
    return *subsystems_->loop;
}

// Null with --skip-splash as well, since there the constructor throws the fault.
const LoadError* DesktopGame::levelPackFault() const {
    return subsystems_->levelPack ? subsystems_->levelPack->fault() : nullptr;
}

AdOverlay& DesktopGame::adOverlay() {
    return *subsystems_->adOverlay;
}

BannerOverlay& DesktopGame::bannerOverlay() {
    return *subsystems_->bannerOverlay;
}

// Ticks the overlays as the loop's hook does, but does not poll the level pack. While the app is
// paused, as opposed to the game, only pointer input is handled and game time stands still.
void DesktopGame::Step(float seconds) {
    Subsystems& p = *subsystems_;
    p.adOverlay->Tick(seconds);
    p.bannerOverlay->Tick();
    if (AppLifecycle::isPaused())
        p.runtime->Get<EventSystem>().OnPointerPhase();
    else
        p.runtime->Frame(seconds);
    int w = 1, h = 1;
    p.window->DrawableSize(w, h);
    p.renderer->Draw(*p.runtime, w, h);
    // Waits until the GPU has finished, so a caller timing this call measures the drawing and not
    // just the queuing of commands.
    glFinish();
}

int RunDesktop(const DesktopOptions& options, const harness::HeadlessOptions& game) {
    // With no display SDL would still open an invisible window on its offscreen
    // driver: right for a screenshot, of no use to a player.
    const bool display =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    // These two runs end by themselves and need nobody to watch, so they can do without a display.
    const bool offscreen = !options.screenshot.empty() || options.firstFrame;
    if (!display && offscreen)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!display && !offscreen)
        return harness::PlayDemoInstead(
            game, "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
    // The game's running talk (every move, every panel) is for developers; a
    // player's terminal shows only what went wrong.
    Log::SetConsoleLevel(game.development ? LogLevel::Info : LogLevel::Warning);
    std::unique_ptr<DesktopGame> desktop;
    try {
        // The handlers go from the particular to the general: WindowError is a runtime_error and
        // would end in status 2 if the general one came first.
        desktop = std::make_unique<DesktopGame>(options, game);
    } catch (const LoadError& e) {
        PrintFaults(e);
        return 2;
    } catch (const WindowError& e) {
        std::cerr << "velmora: " << e.what() << '\n';
        return 1;
    } catch (const std::runtime_error& e) {
        std::cerr << "velmora: " << e.what() << '\n';
        return 2;
    }

    DesktopLoop& loop = desktop->loop();
    const int status = loop.Run();
    if (status != 0)
        std::cerr << "velmora: " << loop.error() << '\n';
    // Quitting over a bad pack can leave the loop's status at 0, so the fault is looked up
    // separately and decides the status. The exit lines below are then left out.
    if (const LoadError* fault = desktop->levelPackFault()) {
        PrintFaults(*fault);
        return 2;
    }
    if (options.stateAtExit)
        std::cout << harness::JsonLine(harness::StateLine()) << std::endl;
    if (options.frameFigures) {
        // The figures are gathered after the loop has ended, while the window and renderer still
        // exist to be asked.
        FrameFigures f = loop.Figures();
        int dw = 0, dh = 0;
        desktop->window().DrawableSize(dw, dh);
        Json line;
        line["type"] = "frames";
        line["drawable"] = {dw, dh};
        line["frames"] = f.frames;
        line["meanMs"] = f.meanMs;
        line["p50Ms"] = f.p50Ms;
        line["p95Ms"] = f.p95Ms;
        line["maxMs"] = f.maxMs;
        line["framesPerSecond"] = f.framesPerSecond;
        line["meshesDrawn"] = desktop->renderer().meshesDrawn();
        line["peakMemoryMB"] = PeakMemoryMB();
        std::cout << line.dump() << std::endl;
    }
    return status;
}

}  // namespace velmora::desktop
