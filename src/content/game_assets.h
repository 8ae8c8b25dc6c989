#pragma once
// The authored data the game loads before any scene starts: the level database,
// the configuration with its tilt table, the car and environment skins, whose
// templates come from the game content, the ad units and the simulated ad
// network's fill model, and the menu's links. Read-only once loaded.

#include <memory>
#include <string>

#include "ads/ad_settings.h"
#include "level/game_configurations.h"
#include "level/level_database.h"
#include "level/skin_products.h"
#include "platform/ads_sdk/fill_model.h"
#include "presentation/app_links.h"

namespace velmora::content {

struct AssetFiles {
    std::string levels;
    std::string configuration;
    std::string skins;
    std::string ads;
    std::string adFill;
    std::string links;

    // levels.json, config.json, skins.json, ads.json, ad_fill.json and app_links.json of `directory`.
    static AssetFiles InDirectory(const std::string& directory);
};

struct GameAssets {
    LevelDatabase levels;
    GameConfigurations configuration;
    SkinCatalogue skins;
    AdSettings ads;
    ads_sdk::FillModel adFill;
    AppLinks links;
};

// Registers the content's templates, then loads and checks every file; the
// pieces the skins name take their footprints from the level database. Throws
// LoadError naming the file, the JSON path and the fault.
std::unique_ptr<GameAssets> LoadGameAssets(const AssetFiles& files);

// The same in two parts, for a start that shows its first frames before the
// level pack is in: every file but the level pack and the skins (quick; the
// templates registered first), then the level pack (slow: a thousand levels;
// it touches nothing shared, so it may load on another thread), then, on the
// main thread, the skins, whose templates are found and sized from the pack.
std::unique_ptr<GameAssets> LoadAssetsButLevels(const AssetFiles& files);
void AddLevels(GameAssets& assets, LevelDatabase levels, const AssetFiles& files);

}  // namespace velmora::content
