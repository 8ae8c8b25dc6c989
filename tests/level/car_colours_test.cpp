// Body colours: touching cars never share one, on any level of the shipped
// pack; the palettes hold enough plainly different colours; the board paints
// its cars by the pick.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/traffic/palettes.h"
#include "game_fixture.h"
#include "level/car_colours.h"
#include "level/level_controller.h"
#include "level/level_database_loader.h"
#include "level/level_objects_spawner.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "traffic/car_paint.h"
#include "traffic/movable_controller.h"

namespace velmora {
namespace {

float Distance(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(CarColours, TouchingCarsDifferOnEveryShippedLevel) {
    LevelDatabase db = LoadLevelDatabase(std::string(VELMORA_ASSETS_DIR) + "/levels.json");
    ASSERT_GT(db.levels.size(), 0u);
    int touchingPairs = 0;
    // Eight is the smallest skin palette; six is what the pick promises for
    // any board on a grid, and what a careless order would break.
    for (int paletteSize : {8, 6}) {
        for (size_t i = 0; i < db.levels.size(); ++i) {
            const Level& level = *db.levels[i];
            const std::vector<int> colours = PickCarColours(level, paletteSize);
            ASSERT_EQ(colours.size(), level.movableObjects.size());
            const auto touching = TouchingCars(level);
            for (size_t car = 0; car < colours.size(); ++car) {
                ASSERT_GE(colours[car], 0);
                ASSERT_LT(colours[car], paletteSize);
                for (int other : touching[car]) {
                    ++touchingPairs;
                    EXPECT_NE(colours[car], colours[static_cast<size_t>(other)])
                        << "level " << i << ": cars " << car << " and " << other << " touch, palette of "
                        << paletteSize;
                }
            }
        }
    }
    EXPECT_GT(touchingPairs, 100) << "the pack's boards are packed: cars touch";
}

TEST(CarColours, ABoardWithNoCarsOrNoPaletteGetsNoColours) {
    Level empty;
    EXPECT_TRUE(PickCarColours(empty, 8).empty());
    LevelDatabase db = ParseLevelDatabase(testing::LevelsJson({testing::Level(4, 6, 2)}), "levels.json");
    EXPECT_EQ(PickCarColours(*db.levels[0], 0), (std::vector<int>{-1, -1}));
    // Two cars side by side touch along their whole length.
    EXPECT_EQ(TouchingCars(*db.levels[0]), (std::vector<std::vector<int>>{{1}, {0}}));
}

TEST(CarPalettes, EachSkinHasEightPlainlyDifferentColoursAndPeopleWearNoneOfThem) {
    for (const char* skin : {"classic", "sport", "taxi"}) {
        SCOPED_TRACE(skin);
        const auto& palette = content::CarPalette(skin);
        ASSERT_GE(palette.size(), 8u);
        for (size_t a = 0; a < palette.size(); ++a)
            for (size_t b = a + 1; b < palette.size(); ++b)
                EXPECT_GT(Distance(palette[a], palette[b]), 0.2f) << a << " and " << b;
        for (const Color& clothes : content::ClothesColours())
            for (const Color& paint : palette)
                EXPECT_GT(Distance(clothes, paint), 0.12f);
    }
}

class BoardPaintTest : public testing::GameFixture {};

TEST_F(BoardPaintTest, TheBoardPaintsItsCarsByThePick) {
    // Three cars side by side, then one alone in the far column.
    Load(testing::LevelsJson({R"({"size": [6, 6], "obstacles": [], "movableObjects": [
        {"element": "car", "position": [0, 0], "angle": 0}, {"element": "car", "position": [1, 0], "angle": 0},
        {"element": "car", "position": [2, 0], "angle": 0}, {"element": "van", "position": [5, 3], "angle": 0}]})"}));
    StartGameScene();
    LevelObjectsSpawner::SpawnCars(true);
    ASSERT_EQ(LevelObjectsSpawner::MovablesCount(), 4);
    const std::vector<int> picked = PickCarColours(*LevelController::CurrentLevel, 9);
    std::vector<Color> worn;
    for (int i = 0; i < 4; ++i) {
        CarPaint* paint = LevelObjectsSpawner::GetCar(i).gameObject().GetComponent<CarPaint>();
        ASSERT_NE(paint, nullptr);
        ASSERT_NE(paint->body, nullptr);
        EXPECT_EQ(paint->colourIndex(), picked[static_cast<size_t>(i)]);
        worn.push_back(paint->body->color);
    }
    EXPECT_NE(worn[0], worn[1]);
    EXPECT_NE(worn[1], worn[2]);
    // A car taken from the pool again is painted afresh.
    LevelObjectsSpawner::SaveCars();
    LevelObjectsSpawner::RestoreCarsFromSave();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(LevelObjectsSpawner::GetCar(i).gameObject().GetComponent<CarPaint>()->body->color,
                  worn[static_cast<size_t>(i)]);
}

}  // namespace
}  // namespace velmora
