#pragma once
// A fresh runtime with the game's stores over a fresh data directory, the game
// content, the shipped configuration and skins, and a level database given as
// JSON; StartGameScene loads "Game" and runs its first frame, so the game
// controller has started and the level stands in its start stage.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/ads/ad_fill_loader.h"
#include "content/ads/ad_settings_loader.h"
#include "content/game_assets.h"
#include "content/game_scene.h"
#include "content/game_session.h"
#include "content/template_catalog.h"
#include "content/traffic/traffic_templates.h"
#include "level/game_configurations_loader.h"
#include "level/level_database_loader.h"
#include "level/skins_loader.h"
#include "platform/kit/audio_facility.h"
#include "platform/kit/recording_audio.h"
#include "platform/ui/canvas.h"
#include "presentation/menu_manager.h"
#include "support/runtime_fixture.h"

namespace velmora::testing {

// Kinds with the shipped skins' shop indices: car 1x2 (0), van 1x3 (1);
// cone 1x1 (0), barrier 1x2 (1).
inline std::string LevelsJson(const std::vector<std::string>& levels) {
    std::string json = R"({"obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}},
                                        {"id": "barrier", "shopIndex": 1, "fieldElement": {"size": [1, 2]}}],
                          "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}},
                                             {"id": "van", "shopIndex": 1, "fieldElement": {"size": [1, 3]}}],
                          "levels": [)";
    for (size_t i = 0; i < levels.size(); ++i)
        json += (i ? "," : "") + levels[i];
    return json + "]}";
}

// A level of `columns` x `rows` with `cars` cars of kind car, one a column
// from the left, at angle 0, and `obstacles` cones in the bottom row.
inline std::string Level(int columns, int rows, int cars, int obstacles = 0) {
    std::string json =
        "{\"size\": [" + std::to_string(columns) + ", " + std::to_string(rows) + "], \"movableObjects\": [";
    for (int i = 0; i < cars; ++i)
        json += std::string(i ? "," : "") + "{\"element\": \"car\", \"position\": [" + std::to_string(i) +
                ", 0], \"angle\": 0}";
    json += "], \"obstacles\": [";
    for (int i = 0; i < obstacles; ++i)
        json += std::string(i ? "," : "") + "{\"element\": \"cone\", \"position\": [" + std::to_string(i) +
                ", " + std::to_string(rows - 1) + "], \"angle\": 0}";
    return json + "]}";
}

// `count` levels of one car each.
inline std::vector<std::string> OneCarLevels(int count) {
    return std::vector<std::string>(static_cast<size_t>(count), Level(4, 6, 1));
}

class GameFixture : public RuntimeFixture {
  protected:
    GameFixture() {
        char name[] = "/tmp/velmora-level-XXXXXX";
        dir = mkdtemp(name);
        AudioFacility::Headless().Reset();
    }
    ~GameFixture() override {
        runtime.reset();
        session.reset();
        std::filesystem::remove_all(dir);
    }

    void Load(const std::string& levelsJson) {
        content::RegisterContent();
        assets = std::make_unique<content::GameAssets>();
        assets->levels = ParseLevelDatabase(levelsJson, "levels.json");
        assets->configuration = LoadGameConfigurations(std::string(VELMORA_ASSETS_DIR) + "/config.json");
        assets->skins = LoadSkins(std::string(VELMORA_ASSETS_DIR) + "/skins.json", assets->levels,
                                  content::PieceTemplate);
        content::SizePieceTemplates(assets->levels, assets->skins);
        assets->ads = content::LoadAdSettings(std::string(VELMORA_ASSETS_DIR) + "/ads.json");
        assets->adFill = content::LoadFillModel(std::string(VELMORA_ASSETS_DIR) + "/ad_fill.json");
        session = std::make_unique<content::GameSession>(dir, *assets);
        content::RegisterGameScenes(*runtime, *assets);
    }

    // The game scene in play, past its menu, as `--skip-splash` starts it.
    void StartGameScene() {
        runtime->LoadSceneNow(content::kGameScene);
        Frames(1);
        if (MenuManager* menu = MenuManager::instance) {
            menu->POPUP_EVERITHING->SetEnabled(false);
            menu->ShowGamePlayCanvas();
        }
    }
    // The game scene as a player meets it: the menu on top.
    void StartGameSceneAtMenu() {
        runtime->LoadSceneNow(content::kGameScene);
        Frames(1);
    }

    PrefsSettings& settings() { return session->settings(); }
    PreferenceStore& prefs() { return session->prefs(); }
    RecordingAudio& audio() { return AudioFacility::Headless(); }

    std::filesystem::path dir;
    std::unique_ptr<content::GameAssets> assets;
    std::unique_ptr<content::GameSession> session;
};

}  // namespace velmora::testing
