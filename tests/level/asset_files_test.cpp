// The data files shipped in assets/ load and agree with each other.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <string>

#include "level/game_configurations_loader.h"
#include "level/level_database_loader.h"
#include "level/skins_loader.h"

namespace velmora {
namespace {

const std::string kAssets = VELMORA_ASSETS_DIR;

// Accepts every template name: the real templates belong to the game content.
TemplateLookup AnyTemplate() {
    // A list never moves its elements, so a pointer handed out earlier stays valid as later names
    // are added. The shared pointer lets copies of the lookup fill the same list, which lives as
    // long as the last copy.
    auto made = std::make_shared<std::list<Template>>();
    return [made](const std::string& name) {
        // The kind is left at its default, so one lookup serves car, obstacle and environment
        // names.
        made->push_back(Template{name, {}});
        return &made->back();
    };
}

TEST(AssetFiles, ConfigurationHasATiltTable) {
    GameConfigurations config = LoadGameConfigurations(kAssets + "/config.json");
    EXPECT_GT(config.MaxSpeed(), 0);
    EXPECT_GT(config.Acceleration(), 0);
    EXPECT_EQ(config.CollisionData().size(), 3u);
}

TEST(AssetFiles, SkinsCoverTheFixtureLevels) {
    LevelDatabase db = LoadLevelDatabase(kAssets + "/test_levels.json");
    EXPECT_GT(db.LevelsCount(), 0);
    SkinCatalogue skins = LoadSkins(kAssets + "/skins.json", db, AnyTemplate());
    EXPECT_FALSE(skins.carSkins.empty());
    EXPECT_FALSE(skins.environmentSkins.empty());
}

TEST(AssetFiles, SkinsCoverTheGameLevels) {
    const std::string levels = kAssets + "/levels.json";
    // Checked first so that an absent pack fails with this message and not with a load error.
    ASSERT_TRUE(std::filesystem::exists(levels)) << "the shipped level pack " << levels << " is missing";
    LevelDatabase db = LoadLevelDatabase(levels);
    // Nothing more to expect here: a LoadError thrown by the loader fails the test.
    LoadSkins(kAssets + "/skins.json", db, AnyTemplate());
}

}  // namespace
}  // namespace velmora
