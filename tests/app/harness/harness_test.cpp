// The headless harness: the script language, and runs of the whole game with
// their exit status, output and data directory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/harness/game_start.h"
#include "app/harness/headless_run.h"
#include "app/harness/script.h"

namespace velmora::harness {
namespace {

// Checks the script parser on its own, then the choice of data directory, then whole headless
// runs. A run goes through HarnessRun: a test fills in the options, writes a script into a
// temporary directory, calls Run, and reads the exit status, the error text and the JSON lines of
// the output. The data directory survives from one Run to the next within a test, so a test that
// needs a fresh install twice has to delete it in between. Status 0 means that the script ran or
// the player quit, and 2 that the script, the options or the level file were refused.
TEST(Script, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    const auto commands = ParseScript(
        "# a level\n\nwait 1.5\nswipe 2 left   # the van\npress 10 20\ndrag 10.5 80\nrelease 10 80\n"
        "click NextButton\nstate",
        "s.txt");
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_EQ(commands[0].seconds, 1.5f);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::Swipe);
    EXPECT_EQ(commands[1].car, 2);
    // Directions become unit vectors while the script is parsed, and left is minus one along x.
    EXPECT_EQ(commands[1].direction, Vec2(-1, 0));
    EXPECT_EQ(commands[3].kind, ScriptCommand::Kind::Drag);
    EXPECT_EQ(commands[3].point, Vec2(10.5f, 80));
    EXPECT_EQ(commands[5].name, "NextButton");
    EXPECT_EQ(commands[6].kind, ScriptCommand::Kind::State);
    EXPECT_EQ(commands[6].line, 9);
}

TEST(Script, ParsesTheViewersTheNetworksAndTheAppsLines) {
    const auto commands =
        ParseScript("ad watch\nad close\nad click\nnetwork off\napp background\nconsent refuse", "s.txt");
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Ad);
    // Here "click" is the argument of an ad line, kept in the name field, and not the click
    // command with a button's name.
    EXPECT_EQ(commands[2].name, "click");
    EXPECT_EQ(commands[3].kind, ScriptCommand::Kind::Network);
    EXPECT_EQ(commands[3].name, "off");
    EXPECT_EQ(commands[4].kind, ScriptCommand::Kind::App);
    EXPECT_EQ(commands[4].name, "background");
    EXPECT_EQ(commands[5].kind, ScriptCommand::Kind::Consent);
    EXPECT_EQ(commands[5].name, "refuse");
}

TEST(Script, AFaultNamesTheFileAndTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The bounds of wait are tried from several sides: just over the limit (600.1), far beyond it
    // (1e9), and 1e19, which would not fit a signed 64-bit integer. A nan compares false with both
    // 0 and 600, so a check that looks only for values outside the range would let it through.
    // "1s" shows that the whole word must be a number, not just its start.
    for (Case c :
         {Case{"state\njump 3", "s.txt:2: unknown command 'jump'"},
          Case{"wait", "s.txt:1: 'wait' takes one argument: seconds"},
          Case{"wait -1", "s.txt:1: 'wait' needs a number of seconds from 0 to 600, got '-1'"},
          Case{"wait 1s", "s.txt:1: 'wait' needs a number of seconds from 0 to 600, got '1s'"},
          Case{"wait 600.1", "s.txt:1: 'wait' needs a number of seconds from 0 to 600, got '600.1'"},
          Case{"wait 1e9", "s.txt:1: 'wait' needs a number of seconds from 0 to 600, got '1e9'"},
          Case{"wait 1e19", "s.txt:1: 'wait' needs a number of seconds from 0 to 600, got '1e19'"},
          Case{"wait nan", "s.txt:1: 'wait' needs a number of seconds from 0 to 600, got 'nan'"},
          Case{"\x1b[2Jfly\x02", "s.txt:1: unknown command '\\x1b[2Jfly\\x02'"},
          Case{"swipe 0 up\x01", "s.txt:1: 'swipe' direction must be left, right, up or down, got 'up\\x01'"},
          Case{"swipe 0 north", "s.txt:1: 'swipe' direction must be left, right, up or down, got 'north'"},
          Case{"swipe x up", "s.txt:1: 'swipe' needs a car index of 0 or more, got 'x'"},
          Case{"\n\npress 1", "s.txt:3: 'press' takes two arguments: x and y in screen pixels"},
          Case{"press 1 \x7f", "s.txt:1: 'press' needs two numbers, got '1 \\x7f'"},
          Case{"click", "s.txt:1: 'click' takes one argument: the button's object name"},
          Case{"state now", "s.txt:1: 'state' takes no arguments"},
          Case{"slider volumeSlider",
               "s.txt:1: 'slider' takes two arguments: the slider's object name and a value"},
          Case{"slider volumeSlider loud", "s.txt:1: 'slider' needs a number for the value, got 'loud'"},
          Case{"ad", "s.txt:1: 'ad' takes one argument: watch|close|click"},
          Case{"ad skip", "s.txt:1: 'ad' takes watch|close|click, got 'skip'"},
          Case{"network maybe", "s.txt:1: 'network' takes on|off, got 'maybe'"},
          Case{"consent later", "s.txt:1: 'consent' takes accept|refuse, got 'later'"},
          Case{"app sleep now", "s.txt:1: 'app' takes one argument: background|foreground"}}) {
        try {
            ParseScript(c.text, "s.txt");
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            // The whole message is compared, including how control bytes are shown: an escape byte
            // in the script comes back as the four characters \x1b and not as the byte itself.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Sets an environment variable (nullptr: unsets it) for the scope, then puts it back.
class ScopedEnv {
  public:
    // The old value is copied into a string, because the pointer from getenv may no longer be good
    // once setenv has changed the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    // An empty optional means that the variable was not set before, so it is unset again. That
    // differs from restoring an empty value.
    ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
    // A copy would put the old value back a second time, possibly after a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }
    // Just the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectory, IsTheOptionElseTheXdgDataHomeElseTheHomesLocalShare) {
    struct Case {
        const char *option, *xdg, *home, *expected;
    };
    // The option is taken as it stands, while the other two get a directory of the game's own
    // added. An XDG_DATA_HOME that is set but empty counts as unset, which the third and fourth
    // cases show by giving the same path.
    for (const Case& c :
         {Case{"/saves", "/xdg", "/home/p", "/saves"}, Case{"", "/xdg", "/home/p", "/xdg/velmora"},
          Case{"", "", "/home/p", "/home/p/.local/share/velmora"},
          Case{"", nullptr, "/home/p", "/home/p/.local/share/velmora"}}) {
        // Both variables are replaced together, so the machine's own settings cannot decide a
        // case, and they are restored before the next one begins.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        HeadlessOptions options;
        options.dataDir = c.option;
        EXPECT_EQ(DataDirectory(options), std::filesystem::path(c.expected)) << c.expected;
    }
    // An empty HOME is no better than a missing one: joined to the rest it would give a path at
    // the root of the file system.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr), home("HOME", "");
    try {
        DataDirectory(HeadlessOptions{});
        ADD_FAILURE() << "a data directory with neither XDG_DATA_HOME nor HOME";
    } catch (const StartError& e) {
        EXPECT_STREQ(e.what(), "no data directory: set --data-dir, XDG_DATA_HOME or HOME");
    }
}

class HarnessRun : public ::testing::Test {
  protected:
    HarnessRun() {
        // mkdtemp writes the final name over the six X characters, so it needs an array it may
        // change and not a string literal.
        char name[] = "/tmp/velmora-harness-XXXXXX";
        root = mkdtemp(name);
        options.headless = true;
        // The path is set but the directory is not made. Tests rely on that, both to get a fresh
        // install and to see whether a run created it.
        options.dataDir = (root / "data").string();
        options.levels = std::string(VELMORA_ASSETS_DIR) + "/test_levels.json";
        options.seed = 1;
        options.skipSplash = true;
    }
    ~HarnessRun() override { std::filesystem::remove_all(root); }

    std::string Write(const std::string& name, const std::string& text) {
        const auto path = root / name;
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(path) << text;
        return path.string();
    }
    int Run() {
        // The streams are emptied so that a second run in the same test is not judged by the first
        // one's output. The data directory is left alone.
        out.str("");
        err.str("");
        return RunHeadless(options, out, err);
    }
    std::vector<nlohmann::json> States() const {
        std::vector<nlohmann::json> states;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            // A line that is not JSON makes parse throw and the test fail, so this also checks
            // that the output is JSON throughout.
            auto j = nlohmann::json::parse(line);
            if (j["type"] == "state")
                states.push_back(j);
        }
        return states;
    }

    std::filesystem::path root;
    HeadlessOptions options;
    std::ostringstream out, err;
};

TEST_F(HarnessRun, AFreshDataDirectoryIsAFreshInstallAndEndsWithAStateLine) {
    options.script = Write("s.txt", "state\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const auto states = States();
    // One state comes from the script's own command and one is printed when the run ends.
    ASSERT_EQ(states.size(), 2u);
    const auto& s = states.back();
    for (const char* key : {"CurrentLevelID", "ActualLevelID", "activelevel", "totalcash"})
        EXPECT_EQ(s[key], 0) << key;
    EXPECT_EQ(s["StartStage"], true);
    EXPECT_EQ(s["WinStage"], false);
    EXPECT_EQ(s["isLevelFail"], false);
    EXPECT_EQ(s["isFinish"], false);
    EXPECT_EQ(s["touchEnabled"], false);
    EXPECT_TRUE(s.contains("panel"));  // the visible in-game canvas, or null
    EXPECT_TRUE(s["cars"].empty());
}

// Without --skip-splash a run starts at the privacy gate, and a script that
// ends while the panel waits just prints its state: nothing spins.
TEST_F(HarnessRun, AFreshInstallStartsOnThePrivacyPanelAndAScriptMayEndThere) {
    options.skipSplash = false;
    options.script = Write("s.txt", "wait 30\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const auto states = States();
    // The script has no state command, so this is the one printed at the end.
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["scene"], "Splash");
    EXPECT_EQ(states[0]["menu"], "privacy_panel");
    EXPECT_EQ(states[0]["panel"], nullptr);
}

// The consent form covers a fresh install's privacy panel until it is
// answered; an answer with no form up is a fault too.
TEST_F(HarnessRun, TheConsentFormTakesItsAnswerBeforeAnyOtherInput) {
    options.skipSplash = false;
    struct Case {
        const char* script;
        const char* fault;
    };
    // In the first case the form is up after a second and refuses a click on the panel behind it.
    // In the second it has not appeared yet when the script starts. In the third, clicking the
    // form's own button has already answered it, so the consent line finds no form.
    for (const Case& c :
         {Case{"wait 1\nclick accept_privacy\n",
               "s.txt:2: the consent form covers the game: 'consent accept' or 'consent refuse' "
               "first"},
          Case{"consent accept\n", "s.txt:1: 'consent accept': no consent form is on screen"},
          Case{"wait 1\nclick RefuseButton\nconsent refuse\n",
               "s.txt:3: 'consent refuse': no consent form is on screen"}}) {
        // Each case needs a fresh install, because the form is expected on one and the case before
        // has left data behind.
        std::filesystem::remove_all(root / "data");
        options.script = Write("s.txt", c.script);
        EXPECT_EQ(Run(), 2) << c.script;
        EXPECT_NE(err.str().find(c.fault), std::string::npos) << err.str();
    }
}

// The exit question's yes quits: the script stops, the final state is printed,
// the store is saved, and the run ends with status 0.
TEST_F(HarnessRun, YesOnTheExitQuestionEndsTheRunWithTheStoreSaved) {
    options.skipSplash = false;
    // The script goes from the consent form through privacy, a popup and its ad to the settings,
    // and then to the exit question. The last two lines come after the yes and must not run: there
    // is no car 9 to swipe, so carrying on would end with a fault.
    options.script =
        Write("s.txt",
              "wait 1\nconsent refuse\nclick accept_privacy\nwait 5.5\nclick cros_popup\nad close\n"
              "click ShowSettingsCanvas\nslider soundVolumeSlider 0.2\nclick cross_setting_ads\n"
              "click Exit_btn\nclick yes_btn\nstate\nswipe 9 up\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const auto states = States();
    // A single state shows that the script's own state command was skipped and just the final one
    // was printed.
    ASSERT_EQ(states.size(), 1u) << out.str();
    EXPECT_EQ(states[0]["menu"], "exit_panel");
    std::ifstream prefs(root / "data" / "prefs.json");
    const nlohmann::json saved = nlohmann::json::parse(prefs);
    // The slider was moved long before the quit, so its value in the file shows that the run saved
    // the store on its way out. It is compared as a float because 0.2 has no exact binary form.
    EXPECT_FLOAT_EQ(saved["float"]["SoundVolume"].get<float>(), 0.2f);
}

TEST_F(HarnessRun, LevelAppliesToAFreshDataDirectoryOnly) {
    options.level = 1;
    options.script = Write("s.txt", "wait 1\n");
    ASSERT_EQ(Run(), 0) << err.str();
    auto s = States().back();
    EXPECT_EQ(s["CurrentLevelID"], 1);
    EXPECT_EQ(s["activelevel"], 1) << "the screen shows the level the player has reached";
    ASSERT_EQ(s["cars"].size(), 4u);
    EXPECT_EQ(s["cars"][1]["element"], "van");
    EXPECT_EQ(s["cars"][1]["yaw"], 90.0);
    EXPECT_EQ(s["cars"][0]["position"], nlohmann::json::array({0.5, 0.0, 5.0}));

    options.level = 0;  // the directory has a save now
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_EQ(States().back()["CurrentLevelID"], 1);
}

TEST_F(HarnessRun, ABrokenLevelFileIsRefusedAndNothingIsWritten) {
    // The list of movable objects is empty, so the level's "bus" refers to an element that was not
    // declared. The message must give both the file and the path down to the faulty field.
    options.levels = Write("bad.json", R"({"obstacles": [], "movableObjects": [],
        "levels": [{"size": [4, 6], "obstacles": [], "movableObjects": [{"element": "bus", "position": [0, 0], "angle": 0}]}]})");
    EXPECT_EQ(Run(), 2);
    EXPECT_NE(err.str().find("bad.json"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("levels[0].movableObjects[0].element"), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty());
    // The levels are checked before the data directory is made, so a refused file leaves no trace
    // of a first run.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir));
}

TEST_F(HarnessRun, FaultsOfTheScriptOrOptionsExitWithStatus2) {
    struct Case {
        std::string script, screen, message;
    };
    // The cases fail at different stages: while parsing, while playing, when a button is looked
    // up, and while reading the options. The board in the second case holds one car, so 0 is the
    // only valid index and 4 is refused.
    for (const Case& c :
         {Case{"wait 1\nfly\n", "1080x1920", "s.txt:2: unknown command 'fly'"},
          Case{"wait 2\nswipe 4 up\n", "1080x1920", "s.txt:2: no car 4 on the board (it holds 1)"},
          Case{"click Nowhere\n", "1080x1920",
               "s.txt:1: no active, interactable button on an object named 'Nowhere'"},
          Case{"state\n", "1080by1920", "--screen takes WxH"}}) {
        options.script = Write("s.txt", c.script);
        options.screen = c.screen;
        EXPECT_EQ(Run(), 2) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(HarnessRun, TextsThatAreNotUtf8GoOutWithTheBadBytesReplaced) {
    // A data directory named in Latin-1, holding a save that logs its path.
    options.dataDir = (root / "d\xe9j\xe0-\xff").string();
    std::filesystem::create_directories(options.dataDir);
    std::ofstream(std::filesystem::path(options.dataDir) / "prefs.json") << "not json";
    options.script = Write("s.txt", "state\n");
    // A save that cannot be parsed does not stop the run; it is logged and play goes on.
    ASSERT_EQ(Run(), 0) << err.str();
    bool named = false;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // The JSON parser rejects bytes that are not UTF-8, so reaching the next line already
        // shows that the output was repaired.
        const auto j = nlohmann::json::parse(line);
        // The byte e9 would begin a three-byte sequence, but a j follows it. It is therefore
        // replaced by U+FFFD, which is ef bf bd in UTF-8, and the j is kept.
        named = named || (j["type"] == "log" &&
                          j["text"].get<std::string>().find("d\xef\xbf\xbdj") != std::string::npos);
    }
    EXPECT_TRUE(named) << out.str();
}

TEST_F(HarnessRun, ASwipedCarDrivesOutAndTheLastOneWinsTheLevel) {
    // The state right after the swipe catches the car on its way, and the one printed at the end,
    // five seconds later, shows the cleared board.
    options.script = Write("s.txt", "wait 1.6\nswipe 0 up\nstate\nwait 5\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const auto states = States();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["cars"][0]["isMoving"], true);
    EXPECT_EQ(states[0]["touchEnabled"], false);  // the move's touch lock
    EXPECT_EQ(states[1]["WinStage"], true);
    EXPECT_TRUE(states[1]["cars"].empty());
}

TEST_F(HarnessRun, WithoutADataDirectoryTheProgressIsSavedUnderTheXdgDataHome) {
    const std::filesystem::path xdgHome = root / "xdg";
    ScopedEnv xdg("XDG_DATA_HOME", xdgHome.c_str());
    // With the option empty, the run falls back to the environment, which points into the test's
    // own directory so that no real save is touched.
    options.dataDir.clear();
    options.level = 1;
    options.script = Write("s.txt", "wait 1\n");
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(xdgHome / "velmora" / "prefs.json"));
}

TEST_F(HarnessRun, AnUnseededRunLogsTheSeedThatPlaysItAgain) {
    // Past the pack's last level the level is built from the random generator.
    options.levels.clear();
    options.level = 160;
    options.seed.reset();
    options.script = Write("s.txt", "wait 0.5\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string first = out.str();
    // The match holds iterators into the string it searched, so it has to search first, which
    // lives to the end of the test. The output stream is emptied by the second Run.
    const std::smatch logged = [&] {
        std::smatch m;
        std::regex_search(first, m, std::regex(R"(random seed (\d+) \(--seed \d+ plays this run again\))"));
        return m;
    }();
    ASSERT_FALSE(logged.empty()) << first;

    // The starting level applies to a fresh data directory only. With the first run's save still
    // there, the second run would not start in the same way.
    std::filesystem::remove_all(options.dataDir);
    options.seed = static_cast<uint32_t>(std::stoul(logged[1]));
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_EQ(States().back()["cars"],
              nlohmann::json::parse(first.substr(first.rfind("{\"type\":\"state\""))).at("cars"));
    EXPECT_EQ(out.str().find("random seed"), std::string::npos) << "a seeded run has nothing to log";
}

TEST_F(HarnessRun, WhereNoWindowOpensTheDemoSaysWhyAndPlays) {
    options.levels.clear();
    ASSERT_EQ(PlayDemoInstead(options, "this build has no window", out, err), 0) << err.str();
    // The whole error text is compared, so the reason passed in must appear once, in this
    // sentence, with nothing else written beside it.
    EXPECT_EQ(err.str(), "velmora: this build has no window; playing a short headless demo instead\n");
    EXPECT_NE(out.str().find("The lot is clear: level won"), std::string::npos) << out.str();
}

TEST_F(HarnessRun, TheDemoWinsTheFirstLevelAndLeavesTheDataDirectoryAlone) {
    options.demo = true;
    options.levels.clear();  // the shipped pack
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("The lot is clear: level won"), std::string::npos) << out.str();
    // The options name a data directory, and the demo still leaves it uncreated.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir)) << "the demo plays on a scratch directory";
}

}  // namespace
}  // namespace velmora::harness
