#pragma once
// The authored data the game loads before any scene starts: the level database,
// the configuration with its tilt table, and the car and environment skins,
// whose templates come from the game content. Read-only once loaded.

#include <memory>
#include <string>

#include "level/game_configurations.h"
#include "level/level_database.h"
#include "level/skin_products.h"

namespace velmora::content {

struct AssetFiles {
    std::string levels;
    std::string configuration;
    std::string skins;

    // levels.json, config.json and skins.json of `directory`.
    static AssetFiles InDirectory(const std::string& directory);
};

struct GameAssets {
    LevelDatabase levels;
    GameConfigurations configuration;
    SkinCatalogue skins;
};

// Registers the content's templates, then loads and checks every file; the
// pieces the skins name take their footprints from the level database. Throws
// LoadError naming the file, the JSON path and the fault.
std::unique_ptr<GameAssets> LoadGameAssets(const AssetFiles& files);

}  // namespace velmora::content
