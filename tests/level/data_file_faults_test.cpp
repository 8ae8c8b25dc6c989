// Broken data files are refused with the file, the JSON path and the fault.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "level/game_configurations_loader.h"
#include "level/level_database_loader.h"
#include "level/skins_loader.h"

namespace velmora {
namespace {

// Picks the parser that Load runs on a case's text. A new kind of file needs a value here and a
// branch in that switch.
enum class FileKind { Levels, Config, Skins };

// A levels file with a 1 x 1 cone and a 1 x 2 car kind around the given levels and tutorials.
std::string LevelsFile(const std::string& levels, const std::string& tutorials = "[]") {
    // Both arguments are pasted in as raw JSON and nothing is escaped, so a case can break the
    // structure around them. KeyTwiceAfterBrokenLevels relies on this: its tutorials argument
    // closes the list and then writes a second "tutorials" key into the root object.
    return R"({"obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
               "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}}],
               "levels": )" +
           levels + R"(, "tutorials": )" + tutorials + "}";
}

// One 3 x 3 level holding the given obstacles and cars.
std::string OneLevel(const std::string& obstacles, const std::string& cars) {
    // Each argument is the inside of a JSON list: empty text gives an empty list, and several
    // pieces must come with their own commas. Empty cars make the level invalid, which is what
    // LevelWithoutCars uses.
    return LevelsFile(R"([{"size": [3, 3], "obstacles": [)" + obstacles + R"(], "movableObjects": [)" + cars +
                      "]}]");
}

// Position and angle are JSON text and not numbers, so a case can pass a quoted "90" or 90.5 where
// an integer belongs.
std::string Car(const std::string& position, const std::string& angle) {
    return R"({"element": "car", "position": )" + position + R"(, "angle": )" + angle + "}";
}

// Covers cells (0, 0) and (0, 1), a valid place in a 3 x 3 grid. The overlap cases count on those
// two cells. This and the other namespace-scope strings are initialised in the order they are
// written, so they must stay above kFaults, which copies from them.
const std::string kCar = Car("[0, 0]", "0");

// Builds long expected paths, such as "[0]" 64 times. A count of zero or less gives an empty
// string.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Arrays in arrays, `depth` deep.
std::string Nested(int depth) {
    // Nested(3) is "[[[]]]". The outermost array counts as level 1, so with a limit of 64 the
    // first one refused is the 65th, reached by 64 steps of "[0]". Inside a config field the root
    // object takes level 1 and the field's array level 2, which is why that case expects
    // "maxSpeed" and only 63 steps.
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// A level list for files about their kinds: one car of kind "car".
const std::string kCarLevel = R"([{"size": [3, 3], "obstacles": [], "movableObjects": [)" + kCar + "]}]";

std::string Config(const std::string& rows) {
    // The speed and acceleration are valid, so a fault can come only from the rows. The rows are
    // the inside of a list, separated by commas when there are several.
    return R"({"maxSpeed": 12, "acceleration": 40, "collisionData": [)" + rows + "]}";
}

// Skins are checked against a car (shopIndex 0), a van (shopIndex 1) and a cone
// (shopIndex 0); the known templates are "a", "b", "c" and "env".
std::string Skins(const std::string& carTemplates, const std::string& environment) {
    // carTemplates is a whole JSON array, while environment is the inside of a list and may be
    // empty or hold several skins. A template's position in the array is matched with a kind's
    // shopIndex, so a valid car skin needs two entries here, for indexes 0 and 1.
    return R"({"carSkins": [{"id": 0, "movableTemplates": )" + carTemplates + R"(}], "environmentSkins": [)" +
           environment + "]}";
}

// A valid skin on its own: "c" sits at index 0, the shopIndex of the only obstacle kind. Given
// twice, it makes the duplicate id case.
const std::string kEnvironment = R"({"id": 0, "skinTemplate": "env", "obstacleTemplates": ["c"]})";

// One broken text and the single fault it must produce. The fields are filled by position in
// kFaults, so their order matters.
struct FaultCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits only.
    const char* name;
    FileKind kind;
    // The complete file content, passed to the parser from memory.
    std::string text;
    // The JSON path of the faulty place, with list positions counted from 0, as in
    // "levels[1].size[1]". It is empty when the fault is the root itself. For a missing field it
    // names the field that should have been there.
    std::string path;
    // Compared in full, so a reworded loader message must be changed here too. A number too large
    // for a double, like 1e309, is reported with its line and column; -1e39 fits a double but not
    // a float and is reported without them.
    std::string message;
};

// Each text must hold exactly one fault, so the remainder of it has to be valid. For the cell
// cases, y grows downwards and a 1 x 2 car at angle 0 covers its anchor and the cell below:
// anchored at (2, 2) it reaches (2, 3), off the bottom of a 3 x 3 grid. Angle 90 extends it to the
// left, so (0, 1) reaches (-1, 1), and -180 extends it upwards, so (0, 0) reaches (0, -1). In
// TwoCarsOnOneCell the second car, at (1, 1) turned by 90, reaches (0, 1), which kCar already
// covers.
const FaultCase kFaults[] = {
    {"RootNotAnObject", FileKind::Levels, "[1, 2]", "", "expected an object, found [1,2]"},
    {"MissingLevelList", FileKind::Levels, R"({"obstacles": [], "movableObjects": []})", "levels",
     "missing field"},
    {"MissingGridSize", FileKind::Levels,
     LevelsFile(R"([{"obstacles": [], "movableObjects": [)" + kCar + "]}]"), "levels[0].size",
     "missing field"},
    {"GridSizeNotAPair", FileKind::Levels,
     LevelsFile(R"([{"size": [3], "obstacles": [], "movableObjects": [)" + kCar + "]}]"), "levels[0].size",
     "expected a pair of integers [x, y], found [3]"},
    {"GridSizeBelowOne", FileKind::Levels,
     LevelsFile(R"([{"size": [0, 3], "obstacles": [], "movableObjects": [)" + kCar + "]}]"), "levels[0].size",
     "grid size 0 x 3 must be at least 1 x 1"},
    {"GridSizeHuge", FileKind::Levels,
     LevelsFile(R"([{"size": [3, 100000], "obstacles": [], "movableObjects": [)" + kCar + "]}]"),
     "levels[0].size", "grid size 3 x 100000 is larger than 200 x 200"},
    {"GridJustTooLarge", FileKind::Levels,
     LevelsFile(R"([{"size": [201, 3], "obstacles": [], "movableObjects": [)" + kCar + "]}]"),
     "levels[0].size", "grid size 201 x 3 is larger than 200 x 200"},
    {"FootprintTooLarge", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 201]}}],
         "levels": )" +
         kCarLevel + "}",
     "movableObjects[0].fieldElement.size", "footprint 1 x 201 is larger than 200 x 200"},
    {"NoLevels", FileKind::Levels, LevelsFile("[]"), "levels", "the file needs at least one level"},
    {"TutorialWithoutSteps", FileKind::Levels, LevelsFile(kCarLevel, R"([{"level": 0, "steps": []}])"),
     "tutorials[0].steps", "a tutorial needs at least one step"},
    {"NumberBeyondDouble", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [{"id": "car", "shopIndex": 0,
         "fieldElement": {"size": [1, 2], "horizontalOffset": 1e309}}], "levels": []})",
     "movableObjects[0].fieldElement.horizontalOffset", "number 1e309 is out of range (line 2, column 63)"},
    {"NumberBeyondFloat", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [{"id": "car", "shopIndex": 0,
         "fieldElement": {"size": [1, 2], "verticalOffset": -1e39}}], "levels": )" +
         kCarLevel + "}",
     "movableObjects[0].fieldElement.verticalOffset", "number -1e+39 is out of range"},
    {"KeyTwice", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [], "levels": [{"size": [3, 3], "size": [4, 4]}]})",
     "levels[0].size", "the key \"size\" is given twice in one object"},
    // Places inside lists, past their first element.
    {"NumberBeyondDoubleInAPair", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [], "levels": [{"size": [3, 3]}, {"size": [4, 1e999]}]})",
     "levels[1].size[1]", "number 1e999 is out of range (line 1, column 83)"},
    {"KeyTwiceInALaterPiece", FileKind::Levels,
     OneLevel("",
              Car("[0, 0]", "0") + ", " + R"({"element": "car", "position": [1, 0], "position": [2, 0]})"),
     "levels[0].movableObjects[1].position", "the key \"position\" is given twice in one object"},
    // A fault of the text itself comes alone, though the levels before it had faults of their own.
    {"KeyTwiceAfterBrokenLevels", FileKind::Levels,
     LevelsFile(R"([{"size": [0, 0]}])", R"([], "tutorials": [])"), "tutorials",
     "the key \"tutorials\" is given twice in one object"},
    {"NestedDeep", FileKind::Levels, Nested(100000), Repeat("[0]", 64), "nested deeper than 64 levels"},
    {"ConfigNestedDeepInAField", FileKind::Config, R"({"maxSpeed": )" + Nested(100000) + "}",
     "maxSpeed" + Repeat("[0]", 63), "nested deeper than 64 levels"},
    {"AnchorFarOffTheGrid", FileKind::Levels, OneLevel("", Car("[2147483647, 0]", "0")),
     "levels[0].movableObjects[0]", "covers cell (2147483647, 0) outside the 3 x 3 grid"},
    {"AngleAsString", FileKind::Levels, OneLevel("", Car("[0, 0]", R"("90")")),
     "levels[0].movableObjects[0].angle", "expected an integer, found a string"},
    {"AngleNotWhole", FileKind::Levels, OneLevel("", Car("[0, 0]", "90.5")),
     "levels[0].movableObjects[0].angle", "expected an integer, found 90.5"},
    {"AngleFortyFive", FileKind::Levels, OneLevel("", Car("[0, 0]", "45")),
     "levels[0].movableObjects[0].angle", "angle 45 is not one of 0, 90, 180, 270, -90, -180, -270"},
    {"AngleFullTurn", FileKind::Levels, OneLevel("", Car("[0, 0]", "360")),
     "levels[0].movableObjects[0].angle", "angle 360 is not one of 0, 90, 180, 270, -90, -180, -270"},
    {"UnknownCarKind", FileKind::Levels,
     OneLevel("", R"({"element": "bus", "position": [0, 0], "angle": 0})"),
     "levels[0].movableObjects[0].element", "unknown movable object kind \"bus\""},
    {"UnknownObstacleKind", FileKind::Levels,
     OneLevel(R"({"element": "tree", "position": [2, 2], "angle": 0})", kCar),
     "levels[0].obstacles[0].element", "unknown obstacle kind \"tree\""},
    {"CarOffTheBottom", FileKind::Levels, OneLevel("", Car("[2, 2]", "0")), "levels[0].movableObjects[0]",
     "covers cell (2, 3) outside the 3 x 3 grid"},
    {"CarTurnedOffTheTop", FileKind::Levels, OneLevel("", Car("[0, 0]", "-180")),
     "levels[0].movableObjects[0]", "covers cell (0, -1) outside the 3 x 3 grid"},
    {"CarTurnedOffTheLeft", FileKind::Levels, OneLevel("", Car("[0, 1]", "90")),
     "levels[0].movableObjects[0]", "covers cell (-1, 1) outside the 3 x 3 grid"},
    {"CarOnAnObstacle", FileKind::Levels,
     OneLevel(R"({"element": "cone", "position": [0, 1], "angle": 0})", kCar), "levels[0].movableObjects[0]",
     "covers cell (0, 1), which levels[0].obstacles[0] covers too"},
    {"TwoCarsOnOneCell", FileKind::Levels, OneLevel("", kCar + ", " + Car("[1, 1]", "90")),
     "levels[0].movableObjects[1]", "covers cell (0, 1), which levels[0].movableObjects[0] covers too"},
    {"LevelWithoutCars", FileKind::Levels, OneLevel("", ""), "levels[0].movableObjects",
     "a level needs at least one car"},
    {"FootprintBelowOne", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 0]}}],
         "levels": )" +
         kCarLevel + "}",
     "movableObjects[0].fieldElement.size", "footprint 1 x 0 must be at least 1 x 1"},
    {"KindWithoutFieldElement", FileKind::Levels,
     R"({"obstacles": [{"id": "cone", "shopIndex": 0}],
         "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}}], "levels": )" +
         kCarLevel + "}",
     "obstacles[0].fieldElement", "missing field"},
    {"TextureNotAString", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [{"id": "car", "shopIndex": 0,
         "fieldElement": {"size": [1, 2], "texture": 3}}], "levels": )" +
         kCarLevel + "}",
     "movableObjects[0].fieldElement.texture", "expected a string, found 3"},
    {"NegativeShopIndex", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [{"id": "car", "shopIndex": -1, "fieldElement": {"size": [1, 2]}}],
         "levels": )" +
         kCarLevel + "}",
     "movableObjects[0].shopIndex", "shopIndex -1 is negative"},
    {"DuplicateKindId", FileKind::Levels,
     R"({"obstacles": [], "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}},
                                             {"id": "car", "shopIndex": 1, "fieldElement": {"size": [1, 3]}}],
         "levels": )" +
         kCarLevel + "}",
     "movableObjects[1].id", "duplicate kind id \"car\" (also at movableObjects[0])"},
    {"TutorialOfMissingLevel", FileKind::Levels,
     LevelsFile(R"([{"size": [3, 3], "obstacles": [], "movableObjects": [)" + kCar + "]}]",
                R"([{"level": 1, "steps": [{"carId": 0, "direction": "Top"}]}])"),
     "tutorials[0].level", "level 1 does not exist (the file has 1 levels)"},
    {"TutorialOfMissingCar", FileKind::Levels,
     LevelsFile(R"([{"size": [3, 3], "obstacles": [], "movableObjects": [)" + kCar + "]}]",
                R"([{"level": 0, "steps": [{"carId": 1, "direction": "Top"}]}])"),
     "tutorials[0].steps[0].carId", "car 1 does not exist in level 0 (it has 1 cars)"},
    {"TutorialDirectionUnknown", FileKind::Levels,
     LevelsFile(R"([{"size": [3, 3], "obstacles": [], "movableObjects": [)" + kCar + "]}]",
                R"([{"level": 0, "steps": [{"carId": 0, "direction": "Up"}]}])"),
     "tutorials[0].steps[0].direction", "unknown direction \"Up\" (expected Left, Top, Right or Down)"},
    {"ConfigMissingSpeed", FileKind::Config, R"({"acceleration": 40, "collisionData": []})", "maxSpeed",
     "missing field"},
    {"ConfigTiltTableNotAList", FileKind::Config,
     R"({"maxSpeed": 1, "acceleration": 1, "collisionData": {}})", "collisionData",
     "expected an array, found an object"},
    {"ConfigUnknownEase", FileKind::Config,
     Config(R"({"easeFunction": "SineOut", "duration": 0.1, "offset": 5},
               {"easeFunction": "sineout", "duration": 0.1, "offset": 5})"),
     "collisionData[1].easeFunction", "unknown ease \"sineout\""},
    {"ConfigNegativeDuration", FileKind::Config,
     Config(R"({"easeFunction": "Linear", "duration": -0.5, "offset": 5})"), "collisionData[0].duration",
     "duration -0.5 is negative"},
    {"ConfigOffsetMissing", FileKind::Config, Config(R"({"easeFunction": "Linear", "duration": 0.5})"),
     "collisionData[0].offset", "missing field"},
    {"SkinUnknownTemplate", FileKind::Skins, Skins(R"(["a", "x"])", kEnvironment),
     "carSkins[0].movableTemplates[1]", "unknown template \"x\""},
    {"SkinTemplateNotAName", FileKind::Skins, Skins(R"(["a", 2])", kEnvironment),
     "carSkins[0].movableTemplates[1]", "expected a string, found 2"},
    {"SkinShorterThanAShopIndex", FileKind::Skins, Skins(R"(["a"])", kEnvironment),
     "carSkins[0].movableTemplates",
     "no template for movable object kind \"van\" (shopIndex 1); the skin has 1"},
    {"EnvironmentWithoutObstacleTemplate", FileKind::Skins,
     Skins(R"(["a", "b"])", R"({"id": 0, "skinTemplate": "env", "obstacleTemplates": []})"),
     "environmentSkins[0].obstacleTemplates",
     "no template for obstacle kind \"cone\" (shopIndex 0); the skin has 0"},
    {"EnvironmentMissingSkinTemplate", FileKind::Skins,
     Skins(R"(["a", "b"])", R"({"id": 0, "obstacleTemplates": ["c"]})"), "environmentSkins[0].skinTemplate",
     "missing field"},
    {"EnvironmentUnknownSkinTemplate", FileKind::Skins,
     Skins(R"(["a", "b"])", R"({"id": 0, "skinTemplate": "town", "obstacleTemplates": ["c"]})"),
     "environmentSkins[0].skinTemplate", "unknown template \"town\""},
    {"DuplicateSkinId", FileKind::Skins, Skins(R"(["a", "b"])", kEnvironment + ", " + kEnvironment),
     "environmentSkins[1].id", "duplicate skin id 0 (also at environmentSkins[0])"},
    {"NoEnvironmentSkin", FileKind::Skins, Skins(R"(["a", "b"])", ""), "environmentSkins",
     "at least one skin is needed"},
    {"SkinNamesAnObstacleForACar", FileKind::Skins, Skins(R"(["a", "cone_t"])", kEnvironment),
     "carSkins[0].movableTemplates[1]", "template \"cone_t\" is of kind obstacle, not car"},
    {"SkinNamesACarForTheEnvironment", FileKind::Skins,
     Skins(R"(["a", "b"])", R"({"id": 0, "skinTemplate": "car_t", "obstacleTemplates": ["c"]})"),
     "environmentSkins[0].skinTemplate", "template \"car_t\" is of kind car, not environment"},
    {"NegativeSkinPrice", FileKind::Skins,
     Skins(R"(["a", "b"])", R"({"id": 0, "price": -5, "skinTemplate": "env", "obstacleTemplates": ["c"]})"),
     "environmentSkins[0].price", "a price cannot be negative"},
    {"SkinPriceNotANumber", FileKind::Skins,
     Skins(R"(["a", "b"])",
           R"({"id": 0, "price": "free", "skinTemplate": "env", "obstacleTemplates": ["c"]})"),
     "environmentSkins[0].price", "expected an integer, found a string"},
    {"SkinIdMissing", FileKind::Skins,
     R"({"carSkins": [{"movableTemplates": ["a", "b"]}], "environmentSkins": [)" + kEnvironment + "]}",
     "carSkins[0].id", "missing field"},
};

// Returns normally when the text is accepted and lets LoadError pass through when it is not. The
// parsed result is dropped, since the callers care only about the refusal.
void Load(FileKind kind, const std::string& text, const std::string& file) {
    // The templates with an empty kind are accepted in any role, which keeps the other skin cases
    // free of kind faults. car_t and cone_t carry a kind so that they can be named in the wrong
    // place. The array is static, so the lookup needs no capture and its pointers outlive the
    // call.
    static const Template templates[] = {{"a", {}, ""},   {"b", {}, ""},        {"c", {}, ""},
                                         {"env", {}, ""}, {"car_t", {}, "car"}, {"cone_t", {}, "obstacle"}};
    const TemplateLookup lookup = [](const std::string& name) -> const Template* {
        for (const Template& t : templates)
            if (t.name == name)
                return &t;
        // Null makes the parser report an unknown template, as for "x" or "town".
        return nullptr;
    };
    switch (kind) {
        case FileKind::Skins: {
            // Skins are checked against these kinds. The van at shopIndex 1 makes a car skin with
            // one template too short, and the cone makes an empty obstacle list too short. The
            // level is here because a database needs at least one, with a car in it.
            LevelDatabase kinds = ParseLevelDatabase(
                R"({"obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
                    "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}},
                                       {"id": "van", "shopIndex": 1, "fieldElement": {"size": [1, 3]}}],
                    "levels": [{"size": [3, 3], "obstacles": [],
                                "movableObjects": [{"element": "car", "position": [0, 0], "angle": 0}]}]})",
                "levels.json");
            // Only this text is parsed under the caller's file name. A fault in the kinds above
            // would carry "levels.json" and fail the caller's check of the name.
            ParseSkins(text, file, kinds, lookup);
            break;
        }
        case FileKind::Levels:
            ParseLevelDatabase(text, file);
            break;
        case FileKind::Config:
            // A configuration refers to no kinds or templates, so the text is enough.
            ParseGameConfigurations(text, file);
            break;
    }
}

// Holds no state of its own; the base class supplies the case through GetParam.
class DataFileFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DataFileFault, IsRefusedWithFilePathAndMessage) {
    const FaultCase& c = GetParam();
    try {
        // The name is only a label to be found again in the error; no such file is opened.
        Load(c.kind, c.text, "broken.json");
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below does not run for it.
        FAIL() << "the file was accepted";
    } catch (const LoadError& e) {
        // One mistake must give one fault, without others that follow from it: a car with a bad
        // angle, for instance, must not also be reported for the cells it covers. On a mismatch
        // the whole list of faults is printed.
        ASSERT_EQ(e.faults().size(), 1u) << e.what();
        EXPECT_EQ(e.file(), "broken.json");
        // With a single fault, the error's own path and message are those of that fault.
        EXPECT_EQ(e.path(), c.path);
        EXPECT_EQ(e.message(), c.message);
    }
}

// The generator takes the test names from the table, so a failure reads as AngleFortyFive and not
// as an index, and one case can be run alone by its name.
INSTANTIATE_TEST_SUITE_P(Faults, DataFileFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& param) { return param.param.name; });

TEST(DataFileFaults, SyntaxErrorNamesTheFileAndPlace) {
    try {
        // The array is opened and then met by a closing brace, so the text cannot be parsed at
        // all.
        ParseLevelDatabase("{\"levels\": [}", "levels.json");
        FAIL() << "the file was accepted";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "levels.json");
        // Text that is not JSON has no structure to point into, so the path is empty and the place
        // is given in the message instead.
        EXPECT_EQ(e.path(), "");
        // Only the opening words and the line number are checked, which leaves the remaining
        // wording of the syntax error free to change.
        EXPECT_THAT(e.message(), ::testing::StartsWith("not valid JSON: "));
        EXPECT_THAT(e.message(), ::testing::HasSubstr("line 1"));
    }
}

// Every fault of a file is reported, in file order, so a level checker can list
// them all; the same whether the kinds come before the levels or after them.
TEST(DataFileFaults, AllFaultsOfAFileAreCollected) {
    // Three independent faults: a car at angle 45, a car at (2, 2) whose second cell is (2, 3),
    // below the last row 2, and a second level with no movableObjects list. A parser that stopped
    // at the first bad car or the first bad level would miss the later ones.
    const std::string levels = R"([{"size": [3, 3], "obstacles": [], "movableObjects": [)" +
                               Car("[0, 0]", "45") + ", " + Car("[2, 2]", "0") +
                               R"(]}, {"size": [2, 2], "obstacles": []}])";
    // Here the levels are read before the car kind they refer to. The size 1 x 2 is needed to find
    // the cell (2, 3), so that check cannot depend on the kinds having come first in the text.
    const std::string kindsLast =
        R"({"levels": )" + levels +
        R"(, "obstacles": [], "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}}]})";
    for (const std::string& text : {LevelsFile(levels), kindsLast}) {
        // Adds the text to a failure's output, which shows which of the two orders went wrong.
        SCOPED_TRACE(text);
        try {
            ParseLevelDatabase(text, "levels.json");
            FAIL() << "the file was accepted";
        } catch (const LoadError& e) {
            // Must be an ASSERT: with fewer faults the indexing below would read past the end of
            // the list.
            ASSERT_EQ(e.faults().size(), 3u) << e.what();
            // The bad angle gives one fault for its car, and the next car is still checked.
            EXPECT_EQ(e.faults()[0].path, "levels[0].movableObjects[0].angle");
            // A cell outside the grid is a fault of the car as a whole, so the path stops at the
            // car and names no field.
            EXPECT_EQ(e.faults()[1].path, "levels[0].movableObjects[1]");
            EXPECT_EQ(e.faults()[2].path, "levels[1].movableObjects");
            // The full text has one line for each fault, in the form file, path, message, with a
            // line break between them and none after the last. The adjacent string literals are
            // joined into one, so the angle list is a single line in the result.
            EXPECT_EQ(std::string(e.what()),
                      "levels.json: levels[0].movableObjects[0].angle: angle 45 is not one of 0, 90, 180, "
                      "270, -90, "
                      "-180, -270\n"
                      "levels.json: levels[0].movableObjects[1]: covers cell (2, 3) outside the 3 x 3 grid\n"
                      "levels.json: levels[1].movableObjects: missing field");
        }
    }
}

}  // namespace
}  // namespace velmora
