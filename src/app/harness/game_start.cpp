/*
 * Turns the play options into a prepared game: paths, saved settings, device state, clock, random
 * seed and SDK data. The Apply functions are meant to run before StartFirstScene, which loads the
 * splash and, with --skip-splash, runs frames on to the game scene.
 */
#include "app/harness/game_start.h"

#include <chrono>

#include <cstdlib>
#include <string>

#include "content/game_scene.h"
#include "content/game_session.h"
#include "level/stored_keys.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/device/device_info.h"
#include "platform/device/wall_clock.h"
#include "platform/kit/random.h"
#include "platform/store/prefs_settings.h"
#include "platform/ui/canvas.h"
#include "presentation/menu_manager.h"

namespace velmora::harness {

std::filesystem::path DataDirectory(const HeadlessOptions& options) {
    // The option wins over XDG_DATA_HOME, and that over HOME. A variable that is set but empty
    // counts as not set.
    if (!options.dataDir.empty())
        return options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/velmora";
    throw StartError("no data directory: set --data-dir, XDG_DATA_HOME or HOME");
}

std::string AssetsDirectory(const HeadlessOptions& options) {
    return options.assetsDir.empty() ? VELMORA_ASSETS_DIR : options.assetsDir;
}

content::AssetFiles AssetFilesOf(const HeadlessOptions& options) {
    content::AssetFiles files = content::AssetFiles::InDirectory(AssetsDirectory(options));
    // Replaces just the level file; the other files still come from the assets directory.
    if (!options.levels.empty())
        files.levels = options.levels;
    return files;
}

void ApplyStartOptions(const HeadlessOptions& options, content::GameSession& session) {
    // A player who has advanced N levels: the level counters and the one the
    // screen shows all say N.
    if (session.isFreshInstall() && options.level) {
        // Reached only on a fresh install, so --level does not overwrite saved progress.
        session.settings().SetInt(PrefsSettings::Key::CurrentLevelID, *options.level);
        session.settings().SetInt(PrefsSettings::Key::ActualLevelID, *options.level);
        session.prefs().SetInt(StoredKeys::kActiveLevel, *options.level);
    }
    DeviceInfo::SetDevelopmentBuild(options.development);
    if (options.offline)
        DeviceInfo::SetReachability(NetworkReachability::NotReachable);
    if (options.memory)
        DeviceInfo::SetSystemMemoryOverride(*options.memory);
    // A headless run plays the same whenever it runs: its dates come from a clock of its own.
    if (options.headless || options.clock)
        WallClock::Fix(
            WallClock::TimePoint(std::chrono::seconds(options.clock.value_or(kHeadlessClockStart))));
    if (options.seed) {
        Random::Seed(*options.seed);
    } else {
        // The seed is logged because the run could not be repeated without it.
        const std::string seed = std::to_string(Random::SeedFromEntropy());
        Log::Info("random seed " + seed + " (--seed " + seed + " plays this run again)");
    }
}

void ApplySdkOptions(const HeadlessOptions& options, const content::GameAssets& assets,
                     const std::filesystem::path& dataDirectory) {
    // Works on a copy, so the overrides leave the loaded assets as they are.
    ads_sdk::FillModel model = assets.adFill;
    if (options.adFill)
        model.SetFillRateEverywhere(*options.adFill);
    if (options.adLatency)
        model.SetLatencyEverywhere(*options.adLatency);
    ads_sdk::AdsSdk::Current().SetFillModel(std::move(model));
    analytics_sdk::AnalyticsSdk::Current().SetDataDirectory(dataDirectory);
}

void StartFirstScene(Runtime& runtime, const HeadlessOptions& options, const std::function<void()>& frame) {
    runtime.LoadSceneNow(content::kSplashScene);
    frame();
    if (!options.skipSplash)
        return;
    // The splash asks for "Game" in its first frame; it is built at that frame's end.
    constexpr int kFramesToGame = 3;
    // Stops as soon as the game scene is active. The limit turns a splash that never moves on into
    // a failed check instead of an endless loop.
    for (int i = 0; i < kFramesToGame && runtime.activeSceneName() != content::kGameScene; ++i)
        frame();
    VELMORA_CHECK(runtime.activeSceneName() == content::kGameScene, "the splash did not open the game scene");
    // Gives the new scene one frame before its menu is looked up and switched to the gameplay
    // canvas.
    frame();
    if (MenuManager* menu = MenuManager::instance) {
        if (menu->POPUP_EVERITHING)
            menu->POPUP_EVERITHING->SetEnabled(false);
        menu->ShowGamePlayCanvas();
    }
}

}  // namespace velmora::harness
