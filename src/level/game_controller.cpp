#include "level/game_controller.h"

#include <string>

#include "ads/all_ads_manager.h"
#include "level/coin_balance.h"
#include "level/environment_controller.h"
#include "level/game_configurations.h"
#include "level/level_audio.h"
#include "level/level_controller.h"
#include "level/level_database.h"
#include "level/level_objects_spawner.h"
#include "level/level_pool_handler.h"
#include "level/skin_products.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/core/check.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "platform/core/statics.h"
#include "platform/device/device_info.h"
#include "platform/kit/audio_facility.h"
#include "platform/kit/random.h"
#include "platform/kit/skin_store.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs_settings.h"
#include "presentation/camera_controller.h"
#include "presentation/countdown_timer.h"
#include "presentation/game_ui_controller.h"
#include "presentation/tutorial_controller.h"
#include "presentation/ui_controller.h"

namespace velmora {

GameController* GameController::instance = nullptr;
const CarSkinProduct* GameController::characterSkinProduct = nullptr;
const velmora::EnvironmentSkinProduct* GameController::environmentSkinProduct = nullptr;
bool GameController::StartStage = false;
bool GameController::WinStage = false;

namespace {

const bool registered = Statics::OnSceneUnload([] {
    GameController::instance = nullptr;
    GameController::characterSkinProduct = nullptr;
    GameController::environmentSkinProduct = nullptr;
    GameController::StartStage = false;
    GameController::WinStage = false;
});

using Key = PrefsSettings::Key;

constexpr int kRandomStartLevel = 151;   // stored ids from here on are replaced at start
constexpr int kRandomJumpCounter = 150;  // from this counter on, picks come from kRandomFloor up
constexpr int kRandomFloor = 51;
constexpr int kStoredEnvironmentSkinId = 10;
constexpr int kSnowEnvironment = 10;

int Setting(Key key) {
    return PrefsSettings::Instance().GetInt(key);
}
void SetSetting(Key key, int value) {
    PrefsSettings::Instance().SetInt(key, value);
}
PreferenceStore& Prefs() {
    return PreferenceStore::Current();
}

int LevelsCount() {
    return GameController::LevelDatabase().LevelsCount();
}

// A uniform pick in [from, LevelsCount). A list too short to hold a level at
// `from` picks from the whole list instead of from an empty range.
int RandomLevelFrom(int from) {
    if (from >= LevelsCount())
        from = 0;
    return Random::Range(from, LevelsCount());
}

// The level `levelId` names. An id past the end of the list (a save made with
// a longer list) starts a random level of the list instead, and the stored
// actual level follows it, so that the events and replays name the level built.
const Level& LevelToBuild(int& levelId) {
    if (const Level* level = GameController::LevelDatabase().GetLevel(levelId))
        return *level;
    const int replacement = RandomLevelFrom(0);
    Log::Warning("Level " + std::to_string(levelId) + " is not in the level list of " +
                 std::to_string(LevelsCount()) + " levels; starting level " + std::to_string(replacement));
    levelId = replacement;
    GameController::SetActualLevelId(replacement);
    return *GameController::LevelDatabase().GetLevel(replacement);
}

// Steps 4 and 5 of choosing the next level: within the list the counter names
// the level; past its end a random level, never the same one twice in a row.
void ChooseActualLevel() {
    if (GameController::CurrentLevelId() < LevelsCount()) {
        GameController::SetActualLevelId(GameController::CurrentLevelId());
        return;
    }
    const int previous = GameController::ActualLevelId();
    while (true) {
        int from = 0;
        if (GameController::CurrentLevelId() < kRandomJumpCounter) {
            GameController::SetActualLevelId(Random::Range(0, LevelsCount()));
        } else {
            GameController::SetActualLevelId(RandomLevelFrom(kRandomFloor));
            GameController::SetCurrentLevelId(GameController::ActualLevelId());
            from = kRandomFloor < LevelsCount() ? kRandomFloor : 0;
        }
        if (GameController::ActualLevelId() != previous)
            return;
        // A range that holds only the previous level cannot give another one.
        if (LevelsCount() - from <= 1)
            return;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Assets and stored values.

const velmora::GameConfigurations& GameController::GameConfigurations() {
    VELMORA_CHECK(instance && instance->gameConfigurations, "no game controller with a configuration");
    return *instance->gameConfigurations;
}

const velmora::LevelDatabase& GameController::LevelDatabase() {
    VELMORA_CHECK(instance && instance->levelDatabase, "no game controller with a level database");
    return *instance->levelDatabase;
}

int GameController::CurrentLevelId() {
    return Setting(Key::CurrentLevelID);
}
void GameController::SetCurrentLevelId(int value) {
    SetSetting(Key::CurrentLevelID, value);
}
int GameController::ActualLevelId() {
    return Setting(Key::ActualLevelID);
}
void GameController::SetActualLevelId(int value) {
    SetSetting(Key::ActualLevelID, value);
}
int GameController::CarsSkinId() {
    return Setting(Key::CarSkinID);
}
void GameController::SetCarsSkinId(int value) {
    SetSetting(Key::CarSkinID, value);
}
int GameController::EnvironmentSkinId() {
    return Setting(Key::EnvironmentSkinID);
}
void GameController::SetEnvironmentSkinId(int) {
    SetSetting(Key::EnvironmentSkinID, kStoredEnvironmentSkinId);
}
int GameController::CoinsCount() {
    return Setting(Key::CoinsCountID);
}
void GameController::SetCoinsCount(int value) {
    SetSetting(Key::CoinsCountID, value);
}

// ---------------------------------------------------------------------------
// Scene start and play.

void GameController::Start() {
    instance = this;
    SkinStore& store = SkinStore::Instance();
    characterSkinProduct =
        dynamic_cast<const CarSkinProduct*>(store.GetSelectedProduct(StoreProductType::CharacterSkin));
    environmentSkinProduct = dynamic_cast<const velmora::EnvironmentSkinProduct*>(
        store.GetSelectedProduct(StoreProductType::EnvironmentSkin));
    LevelController::Init();
    StartLevel(ActualLevelId(), true);
    StartStage = true;
    WinStage = false;
    DeviceInfo::SetVSyncCount(1);
    // Only a fresh install takes the default car skin: a skin the player chose stays chosen.
    if (!store.HasSelectedId(StoreProductType::CharacterSkin))
        store.SetSelectedId(StoreProductType::CharacterSkin, 1);
    Invoke("_PlayGame", 0.5f, [this] { _PlayGame(); });
    LogLevelStart();
}

void GameController::_PlayGame() {
    if (_PlayButton)
        _PlayButton->SetActive(false);
    // A press in the start stage may have begun play already; beginning it a
    // second time would spawn the board again over the first one.
    if (StartStage)
        StartGame();
}

void GameController::StartGame() {
    StartStage = false;
    LevelController::LoadObstaclesAndCars();
    UIController::SetSkipButtonVisibility(true);
    CameraController::ChangeAngleToGamePosition(*LevelController::CurrentLevel);
    if (auto* panels = FindObjectOfType<GameUIController>())
        panels->loadPeopleWithCurrentLevel(ActualLevelId());
}

void GameController::StartLevel(int levelId, bool withLogo) {
    if (levelId >= kRandomStartLevel) {
        levelId = RandomLevelFrom(kRandomFloor);
        SetCurrentLevelId(levelId);
        // The built level is the one the stored id names: the replay, the
        // level events and the next pick all read it.
        SetActualLevelId(levelId);
    }
    const Level& level = LevelToBuild(levelId);
    if (withLogo)
        LevelController::InitLevelWithLogo(level);
    else
        LevelController::InitLevel(level);
    CameraController::Init(level);
    UIController::SetLevel(CurrentLevelId());
}

void GameController::StartLevelWithTransition(int levelId) {
    if (CountdownTimer* countdown = CountdownTimer::InScene())
        countdown->ShowButtons();
    LevelController::InitLevelWithTransition(LevelToBuild(levelId));
    if (auto* panels = FindObjectOfType<GameUIController>())
        panels->loadPeopleWithCurrentLevel(ActualLevelId());
    UIController::SetLevel(CurrentLevelId());
    WinStage = false;
    LogLevelStart();
}

void GameController::LogLevelStart() {
    if (All_AdsManager::Instance)
        All_AdsManager::Instance->LogEvent("velmora_lvl_" + std::to_string(ActualLevelId() + 1) + "_start");
}

// ---------------------------------------------------------------------------
// Progression.

void GameController::NextLevelGP() {
    if (CountdownTimer* countdown = CountdownTimer::InScene())
        countdown->ResetCompletly();
    CalculateNextLevel(true);
    if (auto* panels = FindObjectOfType<GameUIController>())
        panels->loadPeopleWithCurrentLevel(ActualLevelId());
}

void GameController::CalculateNextLevel(bool withTransition) {
    Prefs().SetInt(StoredKeys::kIsTrigger, 0);
    SetCurrentLevelId(SaturatingAdd(CurrentLevelId(), 1));
    Prefs().SetInt(StoredKeys::kActiveLevel, SaturatingAdd(Prefs().GetInt(StoredKeys::kActiveLevel), 1));
    CalculateNextLevelHome(withTransition);
}

void GameController::gotoHome() {
    GameTime().SetTimeScale(1);
    if (CountdownTimer* countdown = CountdownTimer::InScene())
        countdown->ResetCompletly();
    CalculateNextLevelHome(true);
}

void GameController::CalculateNextLevelHome(bool withTransition) {
    ChooseActualLevel();
    UITouchHandler::CanReplay = false;
    if (withTransition)
        StartLevelWithTransition(ActualLevelId());
    else
        StartLevel(ActualLevelId(), StartStage);
}

void GameController::PreviousLevel() {
    if (ActualLevelId() > 0) {
        SetActualLevelId(ActualLevelId() - 1);
        SetCurrentLevelId(ActualLevelId());
    }
    StartLevel(ActualLevelId(), StartStage);
}

void GameController::FirstLevel() {
    SetActualLevelId(0);
    SetCurrentLevelId(0);
    StartLevel(0, StartStage);
}

void GameController::PrevLevelDev() {
    LevelController::DestroyLevel();
    PreviousLevel();
}

void GameController::FirstLevelDev() {
    LevelController::DestroyLevel();
    FirstLevel();
}

void GameController::FinishLevel() {
    WinStage = true;
    AudioFacility::Instance().Vibrate(LevelAudio::kLevelFinishVibration);
}

void GameController::SkipLevel() {
    instance->StartRoutine(LevelObjectsSpawner::HideBounceCars());
    LevelController::FinishLevel();
    FinishLevel();
}

void GameController::ReplayLevel() {
    if (!LevelController::isReplaying)
        LevelController::ReplayLevel();
}

void GameController::NextLevel(bool) {}

// ---------------------------------------------------------------------------
// Coins: "totalcash" is the balance; CoinsCountID is refreshed from it first.

void GameController::CollectCoins(int amount, std::string_view what) {
    SetCoinsCount(CoinBalance::Add(amount, what));
}

void GameController::SpendCoins(int amount, std::string_view what) {
    SetCoinsCount(CoinBalance::Add(-static_cast<int64_t>(amount), what));
}

void GameController::CollectCoinsTemp(int) {
    SetCoinsCount(Prefs().GetInt(StoredKeys::kTotalCash));
    Prefs().SetInt(StoredKeys::kTotalCash, CoinsCount());
}

// ---------------------------------------------------------------------------
// Skins.

void GameController::SetCarSkin(const CarSkinProduct& product) {
    characterSkinProduct = &product;
    SetCarsSkinId(product.id);
    // The board is rebuilt in the new skin when it has cars; else none stays on it.
    const bool respawn = !StartStage && !LevelObjectsSpawner::IsMovablesEmpty();
    LevelPoolHandler::DeleteMovablesPools();
    LevelObjectsSpawner::movables.clear();
    LevelPoolHandler::InitMovablePools();
    if (respawn) {
        LevelObjectsSpawner::SpawnCars(true);
        // The board is the level's whole again, in new cars: a tutorial starts over on them
        // instead of pointing at the cars that went with the old pools.
        if (LevelController::CurrentLevel)
            TutorialController::Init(*LevelController::CurrentLevel);
    }
}

void GameController::SetEnvironmentSkin(const velmora::EnvironmentSkinProduct& product) {
    environmentSkinProduct = &product;
    SetEnvironmentSkinId(product.id);
    LevelController::ResetEnvironment();
    LevelPoolHandler::DeleteObstaclePools();
    // The obstacles on the board went with their pools.
    LevelObjectsSpawner::obstacles.clear();
    LevelPoolHandler::InitObstaclePools();
    if (!StartStage && !LevelObjectsSpawner::IsMovablesEmpty())
        LevelObjectsSpawner::SpawnObstacles(true);
}

void GameController::OnEnable() {
    if (!SkinStore::HasInstance())
        return;
    productSelectedSubscription_ = SkinStore::Instance().SubscribeProductSelected(
        [this](StoreProduct& product) { OnProductSelected(product); });
}

void GameController::OnDisable() {
    if (productSelectedSubscription_ != 0 && SkinStore::HasInstance())
        SkinStore::Instance().UnsubscribeProductSelected(productSelectedSubscription_);
    productSelectedSubscription_ = 0;
}

void GameController::OnProductSelected(const StoreProduct& product) {
    if (product.type == StoreProductType::EnvironmentSkin) {
        if (auto* skin = dynamic_cast<const velmora::EnvironmentSkinProduct*>(&product))
            SetEnvironmentSkin(*skin);
    } else if (product.type == StoreProductType::CharacterSkin) {
        if (auto* skin = dynamic_cast<const CarSkinProduct*>(&product))
            SetCarSkin(*skin);
    }
}

// ---------------------------------------------------------------------------
// Weather.

void GameController::_displayRandomEnv() {
    Prefs().SetInt(StoredKeys::kIsTrigger, 0);
    const int environment = SkinStore::Instance().GetSelectedId(StoreProductType::EnvironmentSkin);
    Prefs().SetInt(StoredKeys::kEnvId, environment);
    if (environment == 11 || environment == 13) {
        hideSnow();
        hidedessert();
    } else if (environment == 12) {
        hideSnow();
        showdessert();
    } else {
        showSnow();
        hidedessert();
    }
}

void GameController::showSnow() {
    if (_snoweffect && Prefs().GetInt(StoredKeys::kEnvId) == kSnowEnvironment)
        _snoweffect->SetActive(true);
}

void GameController::hideSnow() {
    if (_snoweffect)
        _snoweffect->SetActive(false);
}

void GameController::showdessert() {
    if (_dessrteffect)
        _dessrteffect->SetActive(true);
}

void GameController::hidedessert() {
    if (_dessrteffect)
        _dessrteffect->SetActive(false);
}

}  // namespace velmora
