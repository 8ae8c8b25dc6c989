#pragma once
// The central object of the game scene: which level is played and how progress
// advances, the start and win stages the rest of the game consults, the coin
// balance kept in step between its two stored keys, and skin changes from the
// store, which rebuild the affected pools. Progress itself lives in the stored
// keys; the board belongs to the level controller and the level builder.

#include <string>
#include <string_view>

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;
struct Level;
struct LevelDatabase;
struct GameConfigurations;
struct CarSkinProduct;
struct EnvironmentSkinProduct;
class StoreProduct;

class GameController : public Behaviour {
  public:
    // Authored on the scene object.
    const velmora::LevelDatabase* levelDatabase = nullptr;
    const velmora::GameConfigurations* gameConfigurations = nullptr;
    GameObject* _snoweffect = nullptr;
    GameObject* _dessrteffect = nullptr;
    GameObject* _PlayButton = nullptr;

    static GameController* instance;
    static const CarSkinProduct* characterSkinProduct;
    static const velmora::EnvironmentSkinProduct* environmentSkinProduct;
    // From scene start until play begins (StartGame).
    static bool StartStage;
    // From the level win until the next level starts with a transition.
    static bool WinStage;

    // The assets of `instance`.
    static const velmora::GameConfigurations& GameConfigurations();
    static const velmora::LevelDatabase& LevelDatabase();
    static const CarSkinProduct* CharacterSkinProduct() { return characterSkinProduct; }
    static const velmora::EnvironmentSkinProduct* EnvironmentSkinProduct() { return environmentSkinProduct; }

    // Stored progress (PrefsSettings keys).
    static int CurrentLevelId();
    static void SetCurrentLevelId(int value);
    static int ActualLevelId();
    static void SetActualLevelId(int value);
    static int CarsSkinId();
    static void SetCarsSkinId(int value);
    static int EnvironmentSkinId();
    // Stores 10, whatever it is given.
    static void SetEnvironmentSkinId(int value);
    static int CoinsCount();
    static void SetCoinsCount(int value);

    // Hides the play button, then StartGame. Run by name 0.5 s after scene start.
    void _PlayGame();
    // Play begins: the cars and obstacles pop in.
    static void StartGame();
    static void StartLevel(int levelId, bool withLogo);
    static void StartLevelWithTransition(int levelId);
    // "velmora_lvl_" + (ActualLevelID + 1) + "_start" through the ads manager's LogEvent.
    static void LogLevelStart();
    static void NextLevelGP();
    static void CalculateNextLevel(bool withTransition);
    static void gotoHome();
    static void CalculateNextLevelHome(bool withTransition);
    static void PreviousLevel();
    static void FirstLevel();
    static void PrevLevelDev();
    static void FirstLevelDev();
    // Win stage on, level-finish vibration.
    static void FinishLevel();
    static void SkipLevel();
    static void ReplayLevel();
    // Does nothing; the win panel calls it when its coin count is complete.
    static void NextLevel(bool withTransition);

    // The balance lives in "totalcash"; CoinsCountID mirrors it.
    // `what`: the word the coin ledger knows the movement by (see CoinBalance).
    static void CollectCoins(int amount, std::string_view what);
    static void SpendCoins(int amount, std::string_view what);
    static void CollectCoinsTemp(int amount);

    static void SetCarSkin(const CarSkinProduct& product);
    static void SetEnvironmentSkin(const velmora::EnvironmentSkinProduct& product);
    void OnProductSelected(const StoreProduct& product);

    // Weather for the selected environment skin; the menu calls it.
    void _displayRandomEnv();
    void showSnow();
    void hideSnow();
    void showdessert();
    void hidedessert();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int productSelectedSubscription_ = 0;
};

}  // namespace velmora
