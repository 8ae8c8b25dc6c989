/*
 * Fills a GameAssets from its files, either in one call or in two steps where LoadAssetsButLevels
 * runs first and AddLevels completes the same object. Both ways keep one order: templates are
 * registered before the skins look them up, and levels are in place before the skins are read and
 * the templates sized.
 */
#include "content/game_assets.h"

#include "content/ads/ad_fill_loader.h"
#include "content/ads/ad_settings_loader.h"
#include "content/template_catalog.h"
#include "content/traffic/traffic_templates.h"
#include "level/game_configurations_loader.h"
#include "level/level_database_loader.h"
#include "level/skins_loader.h"

namespace velmora::content {

AssetFiles AssetFiles::InDirectory(const std::string& directory) {
    // Filled by position: the order must match the fields of AssetFiles, and as all are strings
    // the compiler would not notice a swap.
    return {directory + "/levels.json", directory + "/config.json",  directory + "/skins.json",
            directory + "/ads.json",    directory + "/ad_fill.json", directory + "/app_links.json"};
}

std::unique_ptr<GameAssets> LoadGameAssets(const AssetFiles& files) {
    RegisterContent();
    auto assets = std::make_unique<GameAssets>();
    assets->levels = LoadLevelDatabase(files.levels);
    assets->configuration = LoadGameConfigurations(files.configuration);
    assets->skins = LoadSkins(files.skins, assets->levels, PieceTemplate);
    SizePieceTemplates(assets->levels, assets->skins);
    assets->ads = LoadAdSettings(files.ads);
    assets->adFill = LoadFillModel(files.adFill);
    assets->links = LoadAppLinks(files.links);
    return assets;
}

std::unique_ptr<GameAssets> LoadAssetsButLevels(const AssetFiles& files) {
    RegisterContent();
    auto assets = std::make_unique<GameAssets>();
    assets->configuration = LoadGameConfigurations(files.configuration);
    assets->ads = LoadAdSettings(files.ads);
    assets->adFill = LoadFillModel(files.adFill);
    assets->links = LoadAppLinks(files.links);
    return assets;
}

void AddLevels(GameAssets& assets, LevelDatabase levels, const AssetFiles& files) {
    // Moved in first, because both calls below read the pack from assets.levels.
    assets.levels = std::move(levels);
    assets.skins = LoadSkins(files.skins, assets.levels, PieceTemplate);
    SizePieceTemplates(assets.levels, assets.skins);
}

}  // namespace velmora::content
