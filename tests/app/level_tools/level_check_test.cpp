/*
 * Checks the level checker by writing small level files and comparing the faults it reports, then
 * runs it on the shipped pack. A test passes level text to the fixture, which adds the shared
 * piece kinds and writes a file; CheckLevelFile reads it and returns a report of faults and
 * undecided levels. The report's exit status is 0 for a file that passes, 1 for faults in levels,
 * 2 for a file that cannot be read or parsed, and 3 when the search gave up undecided.
 */
#include "app/level_tools/level_check.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "app/level_tools/board_from_level.h"
#include "level/level_database_loader.h"

namespace velmora::level_tools {
namespace {

// A fragment, not a whole JSON document: it ends in a comma because WriteLevels puts the levels
// right after it. Any piece id other than cone, car and van is unknown to these files.
const char* kKinds = R"(
  "obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
  "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}},
                     {"id": "van", "shopIndex": 1, "fieldElement": {"size": [1, 3]}}],
)";

// A levels file in a fresh temporary folder, removed with the fixture.
class LevelFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together give each test its own folder, even when several test
        // processes run at once.
        folder_ = std::filesystem::temp_directory_path() /
                  ("velmora_check_" + std::to_string(getpid()) + "_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    // GoogleTest calls this after a failed ASSERT in the test body too, so the folder does not
    // stay behind.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& text) {
        std::string file = (folder_ / "levels.json").string();
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is returned. Writing again in the same test replaces the file.
        std::ofstream(file) << text;
        return file;
    }
    // The levels come as bare objects joined by commas, since the brackets are added here, but the
    // tutorials must be a complete JSON array.
    std::string WriteLevels(const std::string& levels, const std::string& tutorials = "[]") {
        return Write("{" + std::string(kKinds) + "\"levels\": [" + levels + "], \"tutorials\": " + tutorials +
                     "}");
    }

    std::filesystem::path folder_;
};

// Faults come first and undecided levels after them, so comparing the whole list also proves that
// nothing was left undecided.
std::vector<std::string> Lines(const CheckReport& report) {
    std::vector<std::string> lines;
    for (const CheckFault& fault : report.faults)
        lines.push_back(fault.ToString());
    for (const CheckFault& fault : report.undecided)
        lines.push_back(fault.ToString());
    return lines;
}

// The position is the cell the piece turns about. A 1 x 2 car at column 3, row 0 covers rows 0 and
// 1 at angle 0, but columns 2 and 3 at 90. At 180 from row 2 it reaches back to row 1. Negative
// angles count as their positive equals, so -90 is 270 and -270 is 90.
TEST(PieceCellsTest, CoversTheCellsOfTheGamesPlacementRule) {
    FieldElement car;
    car.size = {1, 2};
    EXPECT_EQ(PieceCells(car, {3, 0}, 0), (CellRect{3, 0, 1, 2}));
    EXPECT_EQ(PieceCells(car, {3, 0}, 90), (CellRect{2, 0, 2, 1}));
    EXPECT_EQ(PieceCells(car, {3, 2}, 180), (CellRect{3, 1, 1, 2}));
    EXPECT_EQ(PieceCells(car, {3, 2}, -90), PieceCells(car, {3, 2}, 270));
    EXPECT_EQ(AxisOfAngle(90), CarAxis::kAcross);
    EXPECT_EQ(AxisOfAngle(-270), CarAxis::kAcross);
    EXPECT_EQ(AxisOfAngle(180), CarAxis::kAlong);
}

TEST_F(LevelFileTest, CleanFilePasses) {
    std::string file = WriteLevels(R"({"size": [4, 6], "obstacles": [],
        "movableObjects": [{"element": "car", "position": [1, 2], "angle": 0}]})",
                                   R"([{"level": 0, "steps": [{"carId": 0, "direction": "Top"}]}])");
    CheckReport report = CheckLevelFile(file);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Lines(report).empty()) << Lines(report).front();
    EXPECT_EQ(report.ExitStatus(), 0);
}

TEST_F(LevelFileTest, LoaderFaultsNameTheLevelAndThePlace) {
    std::string file = WriteLevels(R"({"size": [4, 6], "obstacles": [],
        "movableObjects": [{"element": "car", "position": [1, 2], "angle": 45},
                           {"element": "bike", "position": [0, 0], "angle": 0}]})");
    CheckReport report = CheckLevelFile(file);
    EXPECT_EQ(report.ExitStatus(), 1);
    // One report holds both faults, the angle of 45 and the unknown id, so loading does not stop
    // at the first.
    ASSERT_EQ(report.faults.size(), 2u);
    EXPECT_EQ(report.faults[0].level, 0);
    EXPECT_EQ(report.faults[0].place, "movableObjects[0].angle");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the wording after it free.
    EXPECT_EQ(report.faults[1].ToString().rfind(file + ": level 0: movableObjects[1].element: ", 0), 0u)
        << report.faults[1].ToString();
}

// Level 0 can be cleared and must add no line. In level 1 the car covers columns 1 and 2 of row 2,
// with cones in columns 0 and 3, so it can move neither way.
TEST_F(LevelFileTest, UnsolvableLevelIsAFault) {
    std::string file = WriteLevels(R"({"size": [4, 6], "obstacles": [],
        "movableObjects": [{"element": "car", "position": [0, 0], "angle": 0}]},
       {"size": [4, 6],
        "obstacles": [{"element": "cone", "position": [0, 2], "angle": 0},
                      {"element": "cone", "position": [3, 2], "angle": 0}],
        "movableObjects": [{"element": "car", "position": [1, 2], "angle": 270}]})");
    CheckReport report = CheckLevelFile(file);
    EXPECT_EQ(report.ExitStatus(), 1);
    EXPECT_EQ(Lines(report),
              std::vector<std::string>{file + ": level 1: movableObjects: unsolvable: no sequence "
                                              "clears car 0: an obstacle stands in the way both ways"});
}

TEST_F(LevelFileTest, GridTooWideForTheCameraIsAFault) {
    std::string file = WriteLevels(R"({"size": [40, 16], "obstacles": [],
        "movableObjects": [{"element": "car", "position": [1, 2], "angle": 0}]})");
    CheckReport report = CheckLevelFile(file);
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_EQ(report.faults[0].place, "size");
    EXPECT_EQ(report.faults[0].message,
              "grid 40 x 16 is not wholly on screen in the game framing at field of view 60");
    // With the same 16 rows, 12 columns fit, so it is the width of 40 that fails above.
    EXPECT_EQ(CameraFitFault({12, 16}), "");
}

// Steps are played one after another on the same board. Once car 1 has left to the right, car 0
// can go up from row 3 to row 1, where the cone in row 0 stops it; a step need not take its car
// out.
TEST_F(LevelFileTest, TutorialStepsMustBePlayableInTheirOrder) {
    // Car 1 lies across row 2 and blocks car 0 until it leaves.
    const std::string level = R"({"size": [4, 6],
        "obstacles": [{"element": "cone", "position": [1, 0], "angle": 0}],
        "movableObjects": [{"element": "car", "position": [1, 3], "angle": 0},
                           {"element": "car", "position": [1, 2], "angle": 270}]})";
    struct Case {
        const char* steps;
        const char* fault;  // empty: none
    };
    for (const Case& c : {
             Case{R"([{"carId": 1, "direction": "Right"}, {"carId": 0, "direction": "Top"}])", ""},
             Case{R"([{"carId": 0, "direction": "Left"}])",
                  "tutorials[0].steps[0]: car 0 swiped Left cannot move that way: it moves along its own "
                  "axis only"},
             Case{R"([{"carId": 1, "direction": "Right"}, {"carId": 1, "direction": "Left"}])",
                  "tutorials[0].steps[1]: car 1 swiped Left has already left the lot"},
             Case{R"([{"carId": 0, "direction": "Top"}])",
                  "tutorials[0].steps[0]: car 0 swiped Top does not move: something stands right in its way"},
         }) {
        std::string file = WriteLevels(level, std::string(R"([{"level": 0, "steps": )") + c.steps + "}]");
        std::vector<std::string> lines = Lines(CheckLevelFile(file));
        if (std::string(c.fault).empty())
            EXPECT_TRUE(lines.empty()) << c.steps << ": " << lines.front();
        else
            EXPECT_EQ(lines, std::vector<std::string>{file + ": level 0: " + c.fault}) << c.steps;
    }
}

TEST_F(LevelFileTest, UnreadableFileGivesStatusTwo) {
    EXPECT_EQ(CheckLevelFile((folder_ / "missing.json").string()).ExitStatus(), 2);
    CheckReport broken = CheckLevelFile(Write("{\"levels\": ["));
    EXPECT_EQ(broken.ExitStatus(), 2);
    ASSERT_FALSE(broken.faults.empty());
    // A file that does not parse has no level to blame, so the fault carries -1.
    EXPECT_EQ(broken.faults[0].level, -1);
}

// At the start only car 2 can move: 2 cells right, up to the cone in column 6. That lets car 1
// leave downwards, then car 0 to the right, car 3 upwards and at last car 2 to the left, so no car
// can leave before one has been moved aside.
TEST_F(LevelFileTest, SearchCapLeavesTheLevelUndecided) {
    // Both cars blocked until one of them slides aside: the search must look.
    std::string file = WriteLevels(R"({"size": [7, 5],
        "obstacles": [{"element": "cone", "position": [3, 0], "angle": 0},
                      {"element": "cone", "position": [0, 1], "angle": 0},
                      {"element": "cone", "position": [6, 3], "angle": 0},
                      {"element": "cone", "position": [1, 4], "angle": 0}],
        "movableObjects": [{"element": "car", "position": [1, 1], "angle": 270},
                           {"element": "car", "position": [3, 1], "angle": 0},
                           {"element": "car", "position": [2, 3], "angle": 270},
                           {"element": "car", "position": [1, 2], "angle": 0}]})");
    EXPECT_EQ(CheckLevelFile(file).ExitStatus(), 0);
    // The same file passes with the default options; with the cap at 1 the level counts as
    // undecided, not as a fault.
    CheckReport capped = CheckLevelFile(file, SolveOptions{1});
    EXPECT_TRUE(capped.faults.empty());
    ASSERT_EQ(capped.undecided.size(), 1u);
    EXPECT_EQ(capped.ExitStatus(), 3);
}

// The shipped pack: every check passes, and it is the pack the game expects.
TEST(ShippedLevelsTest, PassTheCheckerAndSpanTheGridSizes) {
    const std::string file = std::string(VELMORA_ASSETS_DIR) + "/levels.json";
    LevelDatabase database = LoadLevelDatabase(file);
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer build proves a sample; the plain build and `levels check` in CI prove them all.
    for (int index = 0; index < database.LevelsCount(); index += 37)
        EXPECT_EQ(CheckLevel(database, index, file, {}, {}).ExitStatus(), 0) << "level " << index;
#else
    CheckReport report = CheckLevelFile(file);
    EXPECT_EQ(report.ExitStatus(), 0) << (Lines(report).empty() ? "" : Lines(report).front());
#endif

    ASSERT_EQ(database.LevelsCount(), 1000);
    EXPECT_EQ(database.GetLevel(0)->size, (Vec2i{4, 6}));
    EXPECT_EQ(database.GetLevel(0)->movableObjects.size(), 3u);
    // Fatal, because the two lines below index the tutorials.
    ASSERT_EQ(database.tutorials.size(), 2u);
    EXPECT_EQ(database.tutorials[0].level, 0);
    EXPECT_EQ(database.tutorials[1].level, 1);
    std::set<std::string> seen;
    for (int i = 0; i < database.LevelsCount(); ++i) {
        const Level& level = *database.GetLevel(i);
        EXPECT_GE(level.size.x, 4);
        EXPECT_LE(level.size.x, 14);
        EXPECT_GE(level.size.y, 6);
        EXPECT_LE(level.size.y, 18);
        // Only levels 1 to 9 must have an obstacle; level 0 and those from 10 on may do without.
        if (i >= 1 && i < 10) {
            EXPECT_FALSE(level.obstacles.empty()) << "level " << i;
        }
        // The key joins grid size, cars with their angles, and obstacles without theirs, in stored
        // order. Two levels with the same pieces listed in another order therefore count as
        // different.
        std::string key = std::to_string(level.size.x) + "x" + std::to_string(level.size.y);
        for (const MovableObjectData& car : level.movableObjects)
            key += ";" + car.element->id + std::to_string(car.position.x) + "," +
                   std::to_string(car.position.y) + "," + std::to_string(car.angle);
        for (const ObstacleData& o : level.obstacles)
            key += ";" + o.element->id + std::to_string(o.position.x) + "," + std::to_string(o.position.y);
        EXPECT_TRUE(seen.insert(key).second) << "level " << i << " repeats an earlier one";
    }
}

}  // namespace
}  // namespace velmora::level_tools
