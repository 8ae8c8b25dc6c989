/*
 * Plays a game from a stream of script commands and writes what happens as JSON lines. The entry
 * points differ in where the commands come from (a script file, a CommandSource, a driver, the
 * demo's solver), but they all end in the first Play. That one builds a HeadlessGame, attaches
 * listeners that write to the output, and hands the commands one by one to a ScriptRunner. Faults
 * travel as exceptions: ReportingFaults turns the known types into error lines and status 2, while
 * PlayDriven lets them through to its caller.
 */
#include "app/harness/headless_run.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/harness/direct_level.h"
#include "app/harness/game_start.h"
#include "app/harness/headless_game.h"
#include "app/harness/script.h"
#include "app/harness/size_option.h"
#include "app/harness/state_line.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solution_script.h"
#include "app/level_tools/solver.h"
#include "content/game_assets.h"
#include "content/game_scene.h"
#include "content/game_session.h"
#include "content/ui/consent_form.h"
#include "level/level_database_loader.h"
#include "level/level_objects_spawner.h"
#include "level/load_error.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ads_sdk/consent_info.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/device/app_lifecycle.h"
#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/kit/random.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/store/preference_autosave.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "presentation/tamberlock_toggle.h"
#include "traffic/movable_controller.h"

#ifndef VELMORA_ASSETS_DIR
#define VELMORA_ASSETS_DIR "assets"
#endif

namespace velmora::harness {
namespace {

// A bad option or an unreadable script. The type is local to this file, so a caller of PlayDriven
// can catch it only as a std::runtime_error or a base of that.
struct Usage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Usage("cannot read the script " + file);
    std::ostringstream text;
    // For an empty file this inserts nothing and sets the stream's failbit, but str() still gives
    // the empty string, which is the right text.
    text << in.rdbuf();
    return text.str();
}

// There is no default label, so a compiler that checks switches can point out a level added to the
// enum. A value outside the cases reads as "info".
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// Runs the script on a started game.
class ScriptRunner : public HeadlessControls {
  public:
    ScriptRunner(HeadlessGame& game, std::ostream& out, std::string file)
        : game_(game), out_(out), file_(std::move(file)) {}

    // Goes through HeadlessGame::Frame, so a wait on a paused app passes without running the game.
    void Frame() override { game_.Frame(); }

    void Run(const ScriptCommand& c) {
        EventSystem& events = game_.runtime().Get<EventSystem>();
        // Only the player's inputs are refused. The ad, app and consent commands must still get
        // through, since they are what ends the pause.
        if (IsInput(c.kind))
            RefuseInputWhilePaused(c);
        switch (c.kind) {
            case ScriptCommand::Kind::Wait: {
                // Rounds to the nearest frame. As a float, 1/60 is slightly too large, so 0.5 s
                // divides to just under 30 and cutting off the fraction would lose a frame. A wait
                // of 0.01 s is 0.6 of a frame and runs one.
                const long frames = std::lround(static_cast<double>(c.seconds) / kFrameSeconds);
                for (long i = 0; i < frames; ++i)
                    Frame();
                break;
            }
            case ScriptCommand::Kind::Swipe:
                Swipe(c);
                break;
            case ScriptCommand::Kind::Press:
                // Press, drag and release take one frame each. A single drag therefore moves the
                // finger in one jump, where a swipe spreads the way over several frames.
                events.PointerDown(c.point);
                Frame();
                break;
            case ScriptCommand::Kind::Drag:
                events.PointerMove(c.point);
                Frame();
                break;
            case ScriptCommand::Kind::Release:
                events.PointerUp(c.point);
                Frame();
                break;
            case ScriptCommand::Kind::Click: {
                // A button wins over a toggle of the same name. Neither a click nor a slider
                // command runs a frame, so a script that wants to see an effect that needs one has
                // to wait after it.
                if (Button* button = FindButtonByName(c.name)) {
                    button->Click();
                } else if (TamberlockToggle* toggle = FindToggleByName(c.name)) {
                    toggle->OnPointerClick(PointerEventData{});
                } else {
                    throw ScriptError(file_, c.line,
                                      "no active, interactable button on an object named '" + c.name + "'");
                }
                break;
            }
            case ScriptCommand::Kind::Slider: {
                Slider* slider = FindSliderByName(c.name);
                if (!slider)
                    throw ScriptError(file_, c.line,
                                      "no active, interactable slider on an object named '" + c.name + "'");
                slider->SetValue(c.value);
                break;
            }
            case ScriptCommand::Kind::State:
                PrintState();
                break;
            case ScriptCommand::Kind::Ad:
                Viewer(c);
                break;
            case ScriptCommand::Kind::Network:
                // Any word but "on" takes the network away.
                DeviceInfo::SetReachability(c.name == "on" ? NetworkReachability::ViaLocalArea
                                                           : NetworkReachability::NotReachable);
                break;
            case ScriptCommand::Kind::App:
                AppLifecycle::SetInBackground(c.name == "background");
                break;
            case ScriptCommand::Kind::Consent:
                AnswerConsent(c);
                break;
        }
    }

    void PrintState() { out_ << JsonLine(StateLine()) << '\n'; }

  private:
    // A new command that stands for a player's touch belongs in this list, or it will skip the
    // check for a paused app.
    static bool IsInput(ScriptCommand::Kind kind) {
        using Kind = ScriptCommand::Kind;
        return kind == Kind::Swipe || kind == Kind::Press || kind == Kind::Drag || kind == Kind::Release ||
               kind == Kind::Click || kind == Kind::Slider;
    }

    // A finger on a paused app reaches no game: the script has a fault.
    void RefuseInputWhilePaused(const ScriptCommand& c) {
        // The ad is checked first, so when an ad is up and the app is in the background too, the
        // message names the ad.
        if (const ads_sdk::FullScreenAd* ad = ads_sdk::AdsSdk::Current().adOnScreen())
            throw ScriptError(file_, c.line,
                              "a full-screen " + std::string(ads_sdk::AdFormatName(ad->format())) +
                                  " ad covers the game: 'ad watch' or 'ad close' first");
        if (AppLifecycle::inBackground())
            throw ScriptError(file_, c.line, "the app is in the background: 'app foreground' first");
        // Clicks on the form's own two buttons pass, by name. Presses and swipes are refused even
        // when they are aimed at those buttons.
        const bool onTheForm =
            c.kind == ScriptCommand::Kind::Click &&
            (c.name == content::ui::kConsentButton || c.name == content::ui::kRefuseButton);
        if (ads_sdk::ConsentInformation::Current().formOnScreen() && !onTheForm)
            throw ScriptError(file_, c.line,
                              "the consent form covers the game: 'consent accept' or 'consent refuse' first");
    }

    void AnswerConsent(const ScriptCommand& c) {
        ads_sdk::ConsentInformation& consent = ads_sdk::ConsentInformation::Current();
        if (!consent.formOnScreen())
            throw ScriptError(file_, c.line, "'consent " + c.name + "': no consent form is on screen");
        // Any word but "accept" counts as a refusal.
        if (c.name == "accept")
            consent.ViewerConsent();
        else
            consent.ViewerRefuse();
    }

    void Viewer(const ScriptCommand& c) {
        ads_sdk::AdsSdk& sdk = ads_sdk::AdsSdk::Current();
        // With no ad up, the command stops the run at its line, so a script that has fallen out of
        // step with the ads is noticed there. Below, any word but "watch" and "close" is a click
        // on the ad.
        if (!sdk.adOnScreen())
            throw ScriptError(file_, c.line, "'ad " + c.name + "': no full-screen ad is on screen");
        if (c.name == "watch")
            sdk.ViewerWatch();
        else if (c.name == "close")
            sdk.ViewerClose();
        else
            sdk.ViewerClick();
    }

    // Holds a named control to what a player could touch: enabled, on an active object and not
    // hidden by its canvas.
    static bool Reachable(const Component& control) {
        return control.isActiveAndEnabled() && !IsHiddenByCanvas(control.gameObject());
    }

    // The first usable match wins. An object with the right name that is switched off or hidden is
    // passed over, so a later one of the same name can still be found.
    static TamberlockToggle* FindToggleByName(const std::string& name) {
        for (TamberlockToggle* t : FindObjectsOfType<TamberlockToggle>())
            if (t->gameObject().name() == name && t->interactable && Reachable(*t))
                return t;
        return nullptr;
    }

    static Slider* FindSliderByName(const std::string& name) {
        for (Slider* s : FindObjectsOfType<Slider>())
            if (s->gameObject().name() == name && s->IsInteractable() && Reachable(*s))
                return s;
        return nullptr;
    }

    // Presses where the camera sees the car, moves the finger over a few frames, releases.
    void Swipe(const ScriptCommand& c) {
        // Tested before GetCar is asked for the car. Indices start at 0, so on a board of 8 cars
        // the last is 7 and a script that names 8 stops here.
        if (c.car >= LevelObjectsSpawner::MovablesCount())
            throw ScriptError(file_, c.line,
                              "no car " + std::to_string(c.car) + " on the board (it holds " +
                                  std::to_string(LevelObjectsSpawner::MovablesCount()) + ")");
        if (!game_.Swipe(LevelObjectsSpawner::GetCar(c.car), c.direction))
            throw ScriptError(file_, c.line, "no main camera to aim the swipe with");
    }

  public:
    // The driver's form makes none of the script's checks: the index must be below MovablesCount,
    // and a swipe that found no camera goes unreported.
    void Swipe(int car, Vec2 direction) override { game_.Swipe(LevelObjectsSpawner::GetCar(car), direction); }

  private:
    // The runner owns neither the game nor the stream; both must outlive it.
    HeadlessGame& game_;
    std::ostream& out_;
    std::string file_;
};

int Play(const HeadlessOptions& options, const CommandSource& next, std::ostream& out,
         const HeadlessDriver& driver = {}, const content::GameAssets* preloaded = nullptr) {
    // Parsed only to refuse a bad size before the log is redirected or a game is built.
    // HeadlessGame parses the option again to set the screen, and passes over a size it cannot
    // read.
    const std::optional<glm::ivec2> screen = ParseSize(options.screen);
    if (!screen)
        throw Usage("--screen " + SizeFault(options.screen, "1080x1920"));
    // Log lines go out as JSON lines, while the engine log is on.
    Log::SetConsole(false);
    const int listener = Log::AddListener([&out](LogLevel level, const std::string& text) {
        // ordered_json keeps the keys in the order they are set, so each line starts with its
        // type.
        nlohmann::ordered_json line;
        line["type"] = "log";
        line["level"] = LevelName(level);
        line["text"] = text;
        out << JsonLine(line) << '\n';
    });
    // Takes the listener off on every way out, exceptions included, because it refers to the
    // caller's `out`. It is declared before the game and so destroyed after it: what the game logs
    // while it is torn down is still written.
    struct RemoveListener {
        int id;
        ~RemoveListener() { Log::RemoveListener(id); }
    } removeListener{listener};

    // Comes after the log listener, so that lines logged while loading are caught, the chosen seed
    // among them. The SDK listeners need the game's runtime and are added before Start, in time
    // for the first scene.
    HeadlessGame game(options, preloaded);
    Runtime& runtime = game.runtime();
    // What the SDKs receive goes out as JSON lines too.
    runtime.Get<analytics_sdk::AnalyticsSdk>().AddEventListener([&out](const std::string& name) {
        nlohmann::ordered_json line;
        line["type"] = "analytics";
        line["name"] = name;
        out << line.dump() << '\n';
    });
    runtime.Get<ads_sdk::AdsSdk>().AddCallListener([&out](const ads_sdk::AdsSdk::Call& call) {
        nlohmann::ordered_json line;
        line["type"] = "ad";
        line["format"] = call.format;
        line["event"] = call.event;
        // The unit is written even when there is none, as null, while `personalized` and
        // `position` are left out when the call does not carry them.
        line["unit"] =
            call.unit.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(call.unit);
        if (call.personalized)
            line["personalized"] = *call.personalized;
        if (!call.position.empty())
            line["position"] = call.position;
        out << line.dump() << '\n';
    });
    // Consent events take the shape of the ad lines, so a reader of the output needs no extra case
    // for them.
    runtime.Get<ads_sdk::ConsentInformation>().AddCallListener([&out](std::string_view event) {
        nlohmann::ordered_json line;
        line["type"] = "ad";
        line["format"] = "Consent";
        line["event"] = event;
        line["unit"] = nullptr;
        out << line.dump() << '\n';
    });
    ScriptRunner runner(game, out, options.script);
    game.Start();
    // Has to follow Start, and comes before the driver and the script so that both meet the
    // requested level.
    if (options.directLevel)
        BuildLevelDirectly(*options.directLevel);
    // An empty std::function tests false, which is how the runs without a driver skip this.
    if (driver)
        driver(runner);

    // A script that ends while a screen waits for a click just ends: nothing
    // here waits for a scene or a panel.
    while (std::optional<ScriptCommand> c = next()) {
        runner.Run(*c);
        // Checked after each command: a quit leaves the rest unread but still gets the final state
        // line and the save below.
        if (Application::quitRequested())
            break;
    }
    // A command that throws leaves the function before this point, so a faulty script gets neither
    // the final state line nor the save after it.
    runner.PrintState();
    // Everything not yet on disk is written now; a store with nothing new
    // keeps the file it has.
    game.session().prefs().SaveIfChanged();
    return 0;
}

// Wraps a list as a command source. The lambda holds `at` and `commands` by reference, which works
// because the inner Play has used it up before it returns.
int Play(const HeadlessOptions& options, const std::vector<ScriptCommand>& commands, std::ostream& out,
         const HeadlessDriver& driver = {}, const content::GameAssets* preloaded = nullptr) {
    size_t at = 0;
    return Play(
        options,
        [&]() -> std::optional<ScriptCommand> {
            if (at == commands.size())
                return std::nullopt;
            return commands[at++];
        },
        out, driver, preloaded);
}

}  // namespace

int PlayDriven(const HeadlessOptions& options, std::ostream& out, const HeadlessDriver& driver,
               const content::GameAssets* assets) {
    // The vector type is spelled out to choose the overload, since a bare {} would fit a
    // CommandSource too. With no commands, the run ends as soon as the driver returns.
    return Play(options, std::vector<ScriptCommand>{}, out, driver, assets);
}

namespace {

// Runs a game and turns the faults it stops on into lines on `err` and exit 2.
template <typename Run>
int ReportingFaults(const Run& run, std::ostream& out, std::ostream& err) {
    // The status of a run that finishes is passed on as it is. An exception of a type not caught
    // here goes on to the caller.
    try {
        return run();
    } catch (const LoadError& e) {
        // One load can report several faults, and each gets its own line.
        for (const LoadFault& fault : e.faults())
            err << "velmora: " << fault.ToString() << '\n';
    } catch (const ScriptError& e) {
        err << "velmora: " << e.what() << '\n';
    } catch (const Usage& e) {
        err << "velmora: " << e.what() << '\n';
    } catch (const StartError& e) {
        err << "velmora: " << e.what() << '\n';
    }
    // Reached only after a caught fault. The flush pushes out the lines that the game wrote before
    // it stopped.
    out.flush();
    return 2;
}

}  // namespace

// Though the options' script is not read, its name still heads the message of a ScriptError thrown
// while a command runs.
int PlayFrom(const HeadlessOptions& options, const CommandSource& next, std::ostream& out,
             std::ostream& err) {
    return ReportingFaults([&] { return Play(options, next, out); }, out, err);
}

int Play(const HeadlessOptions& options, std::ostream& out) {
    std::vector<ScriptCommand> commands;
    // The whole script is parsed before a game is built, so a syntax fault on its last line stops
    // the run before any command has been played.
    if (!options.script.empty())
        commands = ParseScript(ReadScript(options.script), options.script);
    return Play(options, commands, out);
}

// The demo of a machine without a display: the first level of the pack played
// by the solver's swipes, on a scratch data directory so that no saved progress
// is touched, told in a few plain lines.
int PlayDemo(const HeadlessOptions& given, std::ostream& out) {
    HeadlessOptions options = given;
    // The process id keeps demos that run at the same time apart.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("velmora-demo-" + std::to_string(::getpid()));
    // A directory left by an earlier process with the same id would count as saved progress, and
    // the start level applies only to a fresh install. Removing a path that does not exist is no
    // error.
    std::filesystem::remove_all(scratch);
    options.dataDir = scratch.string();
    // Levels count from 0 here, so this is the one the text calls level 1. A seed given by the
    // caller is kept; otherwise it is 1, so that the demo starts from the same seed each time.
    options.level = 0;
    options.seed = options.seed.value_or(1);
    options.skipSplash = true;

    // Loaded for the solver and the text. Play loads its assets again from the same options, so
    // the swipes are worked out for the level that is then played.
    const LevelDatabase levels = LoadLevelDatabase(AssetFilesOf(options).levels);
    const level_tools::SolveResult solution =
        level_tools::Solve(level_tools::BoardFromLevel(*levels.GetLevel(0)));
    const std::string script = level_tools::SolutionScript(0, solution);
    out << "Demo: level 1, " << levels.GetLevel(0)->movableObjects.size() << " cars; the solver's "
        << solution.swipes.size() << " swipes:\n";
    for (const level_tools::Swipe& swipe : solution.swipes)
        out << "  swipe car " << swipe.car << " " << level_tools::ScreenDirectionName(swipe.direction)
            << (swipe.leaves ? ": it drives out of the lot\n" : ": it moves up to what blocks it\n");

    // The game's JSON lines are collected here instead of going to `out`, which gets only the
    // plain text.
    std::ostringstream lines;
    const int status = Play(options, ParseScript(script, "demo"), lines);
    // Play has returned by now and its game is destroyed, so nothing of that game writes to the
    // directory any more.
    std::filesystem::remove_all(scratch);
    // The last line is the final state.
    std::string last, line;
    // Keeps the last line that begins with the state prefix. rfind from position 0 matches only at
    // the start of a line, so a log line that quotes such text is not taken. The search relies on
    // "type" being the first key of a state line.
    std::istringstream in(lines.str());
    while (std::getline(in, line))
        if (line.rfind("{\"type\":\"state\"", 0) == 0)
            last = line;
    // value() falls back to its second argument when a key is absent, so a state without these
    // entries reads as not won, with 0 coins.
    const nlohmann::json state = nlohmann::json::parse(last);
    out << (state.value("WinStage", false) ? "The lot is clear: level won, " : "The level is not won yet, ")
        << state.value("totalcash", 0) << " coins. Run `velmora play` on a machine with a display to play.\n";
    return status;
}

int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    return ReportingFaults([&] { return options.demo ? PlayDemo(options, out) : Play(options, out); }, out,
                           err);
}

int RunHeadless(const HeadlessOptions& options) {
    return RunHeadless(options, std::cout, std::cerr);
}

// Works on a copy, so the caller's options stay as they were. The status is the demo's own: 0 when
// it plays to its end, even though no window could be opened.
int PlayDemoInstead(const HeadlessOptions& options, const std::string& why, std::ostream& out,
                    std::ostream& err) {
    err << "velmora: " << why << "; playing a short headless demo instead\n";
    HeadlessOptions demo = options;
    demo.headless = true;
    demo.demo = true;
    return RunHeadless(demo, out, err);
}

int PlayDemoInstead(const HeadlessOptions& options, const std::string& why) {
    return PlayDemoInstead(options, why, std::cout, std::cerr);
}

}  // namespace velmora::harness
