/*
 * Checks how JSON text becomes a level database: kinds, levels that place those kinds, and
 * tutorials tied to a level. Most tests parse one small pack and follow the pointers between its
 * records, since a placement points at a shared kind and a tutorial at its level. They also hold
 * the loader to the same result for either order of sections, to null for an index out of range,
 * and to addresses that survive a move. The last test goes through the file reader, which reports
 * failure by throwing.
 */
#include "level/level_database_loader.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// The reordering test cuts this text by position, so its layout matters: it must open with a brace
// and a newline, keep the two-space indent before the "levels" and "tutorials" keys, and hold the
// kinds, levels and tutorials in that order. The van leaves out its texture and offsets to cover
// optional fields.
const char kLevels[] = R"({
  "obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
  "movableObjects": [
    {"id": "car", "shopIndex": 0,
     "fieldElement": {"size": [1, 2], "texture": "car.png", "horizontalOffset": 4, "verticalOffset": 2.5}},
    {"id": "van", "shopIndex": 1, "fieldElement": {"size": [1, 3]}}],
  "levels": [
    {"size": [6, 8],
     "obstacles": [{"element": "cone", "position": [2, 3], "angle": 0}],
     "movableObjects": [{"element": "car", "position": [0, 0], "angle": 0},
                        {"element": "van", "position": [5, 7], "angle": -180}]},
    {"size": [3, 3], "obstacles": [],
     "movableObjects": [{"element": "car", "position": [2, 0], "angle": 90}]}],
  "tutorials": [{"level": 1, "steps": [{"carId": 0, "direction": "Left"}, {"carId": 0, "direction": "Bottom"}]}]
})";

TEST(LevelDatabaseLoader, ReadsKindsLevelsAndTutorials) {
    LevelDatabase db = ParseLevelDatabase(kLevels, "levels.json");
    ASSERT_EQ(db.LevelsCount(), 2);
    ASSERT_EQ(db.MovableObjectsCount(), 2);
    ASSERT_EQ(db.ObstaclesCount(), 1);

    const MovableObject* car = db.GetMovableObject(0);
    EXPECT_EQ(car->id, "car");
    EXPECT_EQ(car->Size(), Vec2i(1, 2));
    EXPECT_EQ(car->fieldElement.Texture(), "car.png");
    EXPECT_EQ(car->fieldElement.HorizontalOffset(), 4);
    EXPECT_EQ(car->fieldElement.VerticalOffset(), 2.5f);
    EXPECT_EQ(db.GetMovableObject(1)->shopIndex, 1);
    // A kind with no texture in the file reads as an empty name, not as an error.
    EXPECT_EQ(db.GetMovableObject(1)->fieldElement.Texture(), "");

    const Level* first = db.GetLevel(0);
    EXPECT_EQ(first->Size(), Vec2i(6, 8));
    ASSERT_EQ(first->ObstaclesCount(), 1);
    // The pointers are compared, not the contents: a placement refers to the database's own kind
    // and holds no copy.
    EXPECT_EQ(first->GetObstacle(0).Obstacle(), db.GetObstacle(0));
    EXPECT_EQ(first->GetObstacle(0).Position(), Vec2i(2, 3));
    ASSERT_EQ(first->MovableObjects().size(), 2u);
    EXPECT_EQ(first->MovableObjects()[1].MovableObject(), db.GetMovableObject(1)) << "kinds are shared";
    // The angle is kept as written and not brought into 0 to 359, so code that uses it must accept
    // negative turns.
    EXPECT_EQ(first->MovableObjects()[1].Angle(), -180);

    ASSERT_EQ(db.tutorials.size(), 1u);
    // The tutorial is looked up by the level's address. The file's "level": 1 is a zero-based
    // index, so it means the second level.
    const TutorialLevelData* tutorial = db.GetTutorial(db.GetLevel(1));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->Level(), db.GetLevel(1));
    ASSERT_EQ(tutorial->StepsCount(), 2);
    EXPECT_EQ(tutorial->GetStep(0).direction, SwipeDirection::Left);
    // The file's word for this direction is "Bottom", which reads as Down.
    EXPECT_EQ(tutorial->GetStep(1).direction, SwipeDirection::Down);
    EXPECT_EQ(db.GetTutorial(first), nullptr);
}

// A pack read level by level as its text goes (kinds first) and one whose
// levels come before their kinds give the same database.
TEST(LevelDatabaseLoader, KindsAfterTheLevelsReadTheSame) {
    const std::string text = kLevels;
    const size_t levelsAt = text.find("  \"levels\"");
    const size_t tutorialsAt = text.find("  \"tutorials\"");
    // The new text is an opening brace, the levels, the kinds without their own opening brace
    // (hence the 2), then the tutorials. Each moved block ends in a comma and a newline, so the
    // result is still valid JSON.
    const std::string reordered = "{\n" + text.substr(levelsAt, tutorialsAt - levelsAt) +
                                  text.substr(2, levelsAt - 2) + text.substr(tutorialsAt);
    ASSERT_LT(reordered.find("\"levels\""), reordered.find("\"obstacles\"")) << reordered;
    const LevelDatabase streamed = ParseLevelDatabase(kLevels, "levels.json");
    const LevelDatabase whole = ParseLevelDatabase(reordered, "levels.json");
    ASSERT_EQ(whole.LevelsCount(), streamed.LevelsCount());
    for (int i = 0; i < whole.LevelsCount(); ++i) {
        const Level& a = *streamed.GetLevel(i);
        const Level& b = *whole.GetLevel(i);
        EXPECT_EQ(a.Size(), b.Size());
        ASSERT_EQ(a.MovableObjects().size(), b.MovableObjects().size());
        for (size_t k = 0; k < a.MovableObjects().size(); ++k) {
            // The two databases own separate kinds, so ids are compared here and not pointers.
            EXPECT_EQ(a.MovableObjects()[k].MovableObject()->id, b.MovableObjects()[k].MovableObject()->id);
            EXPECT_EQ(a.MovableObjects()[k].Position(), b.MovableObjects()[k].Position());
            EXPECT_EQ(a.MovableObjects()[k].Angle(), b.MovableObjects()[k].Angle());
        }
        EXPECT_EQ(a.ObstaclesCount(), b.ObstaclesCount());
    }
    ASSERT_EQ(whole.tutorials.size(), 1u);
    EXPECT_EQ(whole.GetTutorial(whole.GetLevel(1))->StepsCount(), 2);
}

TEST(LevelDatabaseLoader, GetOutOfRangeGivesNothing) {
    LevelDatabase db = ParseLevelDatabase(kLevels, "levels.json");
    // The count is one past the last valid index, the nearest value that must give null.
    EXPECT_EQ(db.GetLevel(db.LevelsCount()), nullptr);
    EXPECT_EQ(db.GetLevel(-1), nullptr);
    EXPECT_EQ(db.GetObstacle(1), nullptr);
    EXPECT_EQ(db.GetMovableObject(2), nullptr);
    EXPECT_EQ(db.GetMovableObject(-1), nullptr);
}

// Placement records are identity keys: moving the database keeps every record,
// level and kind where it was.
TEST(LevelDatabaseLoader, RecordsKeepTheirAddressesWhenTheDatabaseMoves) {
    LevelDatabase db = ParseLevelDatabase(kLevels, "levels.json");
    const Level* level = db.GetLevel(0);
    // The address inside the level's list is taken before the move, so the checks below fail if
    // moving copies or reallocates the records, even when their values stay equal.
    const MovableObjectData* record = &level->MovableObjects()[1];
    const MovableObject* kind = db.GetMovableObject(0);

    LevelDatabase moved = std::move(db);
    EXPECT_EQ(moved.GetLevel(0), level);
    EXPECT_EQ(&moved.GetLevel(0)->MovableObjects()[1], record);
    EXPECT_EQ(moved.GetMovableObject(0), kind);
    EXPECT_EQ(moved.GetTutorial(moved.GetLevel(1))->Level(), moved.GetLevel(1));
}

TEST(LevelDatabaseLoader, TutorialsMayBeLeftOut) {
    // The pack has no "tutorials" key at all, which must give an empty list and no exception.
    LevelDatabase db = ParseLevelDatabase(R"({"obstacles": [], "movableObjects":
        [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
        "levels": [{"size": [1, 1], "obstacles": [],
                    "movableObjects": [{"element": "car", "position": [0, 0], "angle": 0}]}]})",
                                          "levels.json");
    EXPECT_TRUE(db.tutorials.empty());
}

TEST(LevelDatabaseLoader, AFileThatCannotBeReadInFullIsRefused) {
    struct Case {
        const char* file;
        const char* message;
    };
    // /dev/zero never ends: the read stops at the size limit.
    for (Case c : {Case{"/nonexistent/levels.json", "cannot open the file: No such file or directory"},
                   Case{"/dev/zero", "the file is larger than 64 MB"},
                   Case{"/", "cannot read the file: Is a directory"}}) {
        try {
            LoadLevelDatabase(c.file);
            // Reached only if loading did not throw. It records the failure and returns from the
            // test, so the remaining cases are not run.
            FAIL() << "loaded " << c.file;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file(), c.file);
            // The text after a colon is the system's own error message. The directory "/" can be
            // opened but not read, so it fails at the later step, with "cannot read" instead of
            // "cannot open".
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

}  // namespace
}  // namespace velmora
