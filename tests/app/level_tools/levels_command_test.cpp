/*
 * Runs the levels command in process, through the same argument parser a shell call would meet,
 * and judges it by exit status and captured text. Each fixture test gets its own folder holding a
 * three-level file, which Run then names in its arguments. One test skips the command and feeds a
 * hand-built solution straight to SolutionScript.
 */
#include "app/levels_command.h"
#include "app/level_tools/solution_script.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

// The tests rely on the order of these levels. Level 0 has three cars that each leave in one
// swipe. In level 1 the car fills columns 1 and 2 of row 2 with cones in columns 0 and 3, so it
// can never move out. Level 2 has four cars but takes five swipes, since one must first slide
// aside.
const char* kLevels = R"({
  "obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
  "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}}],
  "levels": [
    {"size": [4, 6], "obstacles": [],
     "movableObjects": [{"element": "car", "position": [1, 3], "angle": 0},
                        {"element": "car", "position": [1, 2], "angle": 270},
                        {"element": "car", "position": [1, 5], "angle": 270}]},
    {"size": [4, 6], "obstacles": [{"element": "cone", "position": [0, 2], "angle": 0},
                                   {"element": "cone", "position": [3, 2], "angle": 0}],
     "movableObjects": [{"element": "car", "position": [1, 2], "angle": 270}]},
    {"size": [7, 5],
     "obstacles": [{"element": "cone", "position": [3, 0], "angle": 0},
                   {"element": "cone", "position": [0, 1], "angle": 0},
                   {"element": "cone", "position": [6, 3], "angle": 0},
                   {"element": "cone", "position": [1, 4], "angle": 0}],
     "movableObjects": [{"element": "car", "position": [1, 1], "angle": 270},
                        {"element": "car", "position": [3, 1], "angle": 0},
                        {"element": "car", "position": [2, 3], "angle": 270},
                        {"element": "car", "position": [1, 2], "angle": 0}]}
  ]
})";

class LevelsCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time, in one process
        // each, out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("velmora_levels_" + std::to_string(getpid()) + "_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
        file_ = (folder_ / "levels.json").string();
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // a test calls Run.
        std::ofstream(file_) << kLevels;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Runs `velmora ARGS...`; the exit status, or 2 for a command-line fault.
    int Run(std::vector<std::string> args) {
        // Emptied on each call, so a test that calls Run several times sees only the output of the
        // last one.
        out_.str("");
        err_.str("");
        CLI::App app{"velmora"};
        app.require_subcommand(1);
        int exitCode = 0;
        AddLevelsCommand(app, exitCode, out_, err_);
        // CLI11 takes a vector of arguments last one first. The vector is a by-value copy, so the
        // caller's list keeps its order.
        std::reverse(args.begin(), args.end());
        try {
            // Parsing also runs the chosen subcommand, which leaves its status in exitCode.
            app.parse(args);
        } catch (const CLI::ParseError& e) {
            err_ << e.what();
            return 2;
        }
        return exitCode;
    }

    std::filesystem::path folder_;
    std::string file_;
    std::ostringstream out_, err_;
};

TEST_F(LevelsCommandTest, SolvePrintsAScriptToPlayBack) {
    ASSERT_EQ(Run({"levels", "solve", file_, "--level", "0"}), 0) << err_.str();
    const std::string script = out_.str();
    EXPECT_NE(script.find("# level 0: 3 swipes"), std::string::npos) << script;
    // The script is the solution as played in the game: it waits for the level
    // to pop in, then car 1, which lies across car 0's way up, leaves first; car
    // 0 keeps its place in the board's list. It ends once the level is won.
    EXPECT_LT(script.find("wait "), script.find("swipe 1 "));
    // Also catches a missing "swipe 1 ": find then gives npos, which is less than nothing, though
    // the comparison above would still pass.
    EXPECT_LT(script.find("swipe 1 "), script.find("swipe 0 "));
    EXPECT_EQ(script.find("does not win"), std::string::npos) << script;
    EXPECT_EQ(script.substr(script.size() - 6), "state\n");
}

TEST(SolutionScriptTest, IndicesFollowTheBoardListAsCarsLeave) {
    using level_tools::Swipe;
    // Filled in by hand, with no board or solver behind it, so the order of departures is exactly
    // the one under test.
    level_tools::SolveResult result;
    result.outcome = level_tools::SolveOutcome::kSolved;
    // Car 0 leaves, car 2 only moves, then cars 2 and 1 leave: the board list
    // loses car 0 first, so car 2 is the second car of the list, then the first.
    result.swipes = {Swipe{0, level_tools::ScreenDirection::kUp, true, 2},
                     Swipe{2, level_tools::ScreenDirection::kLeft, false, 1},
                     Swipe{2, level_tools::ScreenDirection::kRight, true, 3},
                     Swipe{1, level_tools::ScreenDirection::kDown, true, 2}};
    const std::string script = level_tools::SolutionScript(0, result);
    // Drops whatever comes before the first swipe; the + 1 steps over the newline that the search
    // matched.
    const std::string swipes = script.substr(script.find("\nswipe") + 1);
    // A swipe that leaves is followed by a wait of 6.0, one that only moves by 1.0. Car 2 is index
    // 1 for both its swipes, as only car 0 has gone by then.
    EXPECT_EQ(
        swipes,
        "swipe 0 up\nwait 6.0\nswipe 1 left\nwait 1.0\nswipe 1 right\nwait 6.0\nswipe 0 down\nwait 6.0\n"
        "state\n");
}

TEST_F(LevelsCommandTest, ExitStatusTellsWhatHappened) {
    struct Case {
        std::vector<std::string> args;
        // 0 for success, 1 for a level that is unsolvable or faulty, 2 for bad arguments or input,
        // 3 when the state cap ends the search.
        int status;
        const char* output;  // expected in the standard output
    };
    // Without --level, solve covers the whole file, so level 1 alone turns the status to 1. Level
    // 3 is one past the last.
    for (const Case& c : {
             Case{{"levels", "solve", file_}, 1, "# level 1: unsolvable: no sequence clears car 0"},
             Case{{"levels", "solve", file_, "--level", "2"},
                  0,
                  "# level 2: 5 swipes (1 only reposition a car)"},
             Case{{"levels", "solve", file_, "--level", "2", "--max-states", "1"},
                  3,
                  "search stopped at the cap"},
             Case{{"levels", "solve", file_, "--level", "3"}, 2, ""},
             Case{{"levels", "check", file_}, 1, ": level 1: movableObjects: unsolvable"},
             Case{{"levels", "check", (folder_ / "missing.json").string()}, 2, "cannot open the file"},
             Case{{"levels", "solve", file_, "--bogus"}, 2, ""},
             Case{{"levels", "generate", "--count", "2"}, 2, ""},
             Case{{"levels", "frobnicate"}, 2, ""},
         }) {
        EXPECT_EQ(Run(c.args), c.status) << c.args[1] << " " << c.args.back() << ": " << err_.str();
        EXPECT_NE(out_.str().find(c.output), std::string::npos) << out_.str();
    }
}

TEST_F(LevelsCommandTest, GenerateWritesAPackThatChecksClean) {
    const std::string pack = (folder_ / "pack.json").string();
    ASSERT_EQ(Run({"levels", "generate", "--count", "3", "--seed", "5", "--out", pack}), 0) << err_.str();
    // The temporary name beside the pack must be gone once generate has succeeded.
    EXPECT_FALSE(std::filesystem::exists(pack + ".tmp"));
    EXPECT_EQ(Run({"levels", "check", pack}), 0) << out_.str();
    EXPECT_EQ(out_.str(), pack + ": no faults\n");
    EXPECT_EQ(Run({"levels", "stats", pack}), 0);
    // Three levels were generated, so the row of the table spans indices 0 to 2.
    EXPECT_NE(out_.str().find("| 0-2 |"), std::string::npos) << out_.str();
}

}  // namespace
}  // namespace velmora::app
