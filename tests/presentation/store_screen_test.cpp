// The store screen over the real Game scene: skins bought through the game
// controller and applied through its pool rebuild, a bought skin chosen again
// for nothing, too few coins refused, and the ways in and back out.

#include <gtest/gtest.h>

#include <string>

#include "ads/all_ads_manager.h"
#include "level/stored_keys.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/kit/skin_store.h"
#include "platform/store/prefs_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "presentation/menu_manager.h"
#include "presentation/store_ui_controller.h"
#include "presentation/tutorial_controller.h"
#include "rewards/demo.h"
#include "scene_fixture.h"

namespace velmora {
namespace {

// Opens the store over a running Game scene and buys by clicking buttons found by name, so that a
// purchase takes the player's own route. AtMenu puts the balance in the preferences before the
// scene starts, then switches the popup off and lets time pass before the first click. Results are
// read in three places: the stored balance, the name of the first car on the board and the markers
// on a card. Those markers are children read by index: 0 and 1 show while the card is locked, 2
// when it is selected.
class StoreScreenTest : public testing::SceneFixture {
  protected:
    static std::string TwoLevels() {
        return testing::LevelsJson({testing::Level(5, 6, 2), testing::Level(5, 6, 2)});
    }

    // The game in play behind the menu, as a player finds it after the popup.
    void AtMenu(int coins, const std::string& levels = TwoLevels()) {
        Load(levels);
        prefs().SetInt(StoredKeys::kTotalCash, coins);
        StartGameSceneAtMenu();
        MenuManager::instance->POPUP_EVERITHING->SetEnabled(false);
        Advance(1.2);
    }
    // A failed ASSERT ends only this helper, not the test that called it; the test runs on with
    // the failure recorded.
    void Click(const std::string& name) {
        Button* button = FindButtonByName(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->Click()) << name << " is not interactable";
    }
    bool Shown(const std::string& card, int child) {
        Button* button = FindButtonByName(card);
        return button && button->transform().GetChild(child)->gameObject().activeSelf();
    }
    int Cash() { return prefs().GetInt(StoredKeys::kTotalCash); }
    StoreUIController& Store() { return *StoreUIController::instance; }
    std::string FirstCar() { return LevelObjectsSpawner::GetCar(0).gameObject().name(); }
};

// A price equal to the balance is enough: 300 coins less 300 leaves 0. Going back to skin 0 and
// then to 2 again works with an empty balance, which shows that a bought skin is only selected,
// not paid for.
TEST_F(StoreScreenTest, ACarSkinBoughtWithTheWholeBalanceIsOnTheBoardAndCostsNothingAgain) {
    AtMenu(300);
    Click("ShowShopCanvas");
    ASSERT_EQ(Store().VisiblePage(), "Cars");
    EXPECT_EQ(MenuManager::instance->VisibleMenu(), "ShopCanvas");
    EXPECT_TRUE(Shown("CarSkin_2", 0));  // locked, with its price
    EXPECT_TRUE(Shown("CarSkin_2", 1));
    EXPECT_EQ(FirstCar(), "classic.car");

    Click("CarSkin_2");
    EXPECT_EQ(Cash(), 0);
    // The settings hold a coin count under a key of their own, which has to read 0 as well.
    EXPECT_EQ(settings().GetInt(PrefsSettings::Key::CoinsCountID), 0);
    EXPECT_FALSE(Shown("CarSkin_2", 0));
    EXPECT_TRUE(Shown("CarSkin_2", 2));
    EXPECT_EQ(FirstCar(), "taxi.car");

    Click("CarSkin_0");
    EXPECT_EQ(FirstCar(), "classic.car");
    EXPECT_FALSE(Shown("CarSkin_2", 2));
    Click("CarSkin_2");
    EXPECT_EQ(FirstCar(), "taxi.car");
    EXPECT_EQ(Cash(), 0);

    // Closing leads back to the menu.
    Click("CloseShopCanvas");
    EXPECT_FALSE(Store().isOpen());
    EXPECT_EQ(MenuManager::instance->VisibleMenu(), "menuCanvas");
}

// A skin chosen during a tutorial level rebuilds its cars:
// the tutorial starts over on the new ones.
TEST_F(StoreScreenTest, ACarSkinChosenDuringATutorialLeavesItOnTheNewCars) {
    Load(testing::WithTutorials(testing::LevelsJson({testing::Level(5, 6, 2)}),
                                {R"({"level": 0, "steps": [{"carId": 1, "direction": "Top"}]})"}));
    StartGameScene();
    Advance(1.6);
    ASSERT_TRUE(TutorialController::Active);
    StoreUIController::OpenStore();
    Click("CarSkin_1");
    EXPECT_EQ(FirstCar(), "sport.car");
    ASSERT_EQ(TutorialController::steps.size(), 1u);
    // The step names its car by id 1. After the rebuild its movable has to be the new car with
    // that id, since a pointer kept from before would refer to a car that has been replaced.
    EXPECT_EQ(TutorialController::steps[0].movable, &LevelObjectsSpawner::GetCar(1));
    EXPECT_EQ(TutorialController::CurrentStepId, 0);
}

// One coin short: CarSkin_2 takes 300, so with 299 the balance and the car stay as they are and
// only the notice appears.
TEST_F(StoreScreenTest, TooFewCoinsShowTheNoticeAndBuyNothing) {
    AtMenu(299);
    Click("ShowShopCanvas");
    Click("CarSkin_2");
    EXPECT_EQ(Cash(), 299);
    EXPECT_EQ(FirstCar(), "classic.car");
    EXPECT_TRUE(Store().notEnoughCoins->activeSelf());
    // Closed here so that the last check sees a notice raised by the refusal of Smoke_8, not one
    // left over from the car skin.
    Click("CloseNotEnoughCoins");
    EXPECT_FALSE(Store().notEnoughCoins->activeSelf());

    // The coin store refuses alike, through the same notice.
    Click("StoreTab_Smoke");
    EXPECT_EQ(Store().VisiblePage(), "Smoke");
    Click("Smoke_8");
    EXPECT_EQ(Cash(), 299);
    EXPECT_TRUE(Store().notEnoughCoins->activeSelf());
}

TEST_F(StoreScreenTest, ALotSkinChangesTheEnvironment) {
    AtMenu(1000);
    Click("ShowShopCanvas");
    Click("StoreTab_Lots");
    Click("LotSkin_12");
    // The skin costs 600, which leaves 400 of the 1000 coins.
    EXPECT_EQ(Cash(), 400);
    ASSERT_NE(GameController::environmentSkinProduct, nullptr);
    EXPECT_EQ(GameController::environmentSkinProduct->id, 12);
    EXPECT_TRUE(Shown("LotSkin_12", 2));
    EXPECT_FALSE(Shown("LotSkin_10", 2));
}

TEST_F(StoreScreenTest, TheHudsCharacterStoreOpensOnThePeopleAndClosesBackToPlay) {
    Load(TwoLevels());
    prefs().SetInt(StoredKeys::kActiveLevel, 14);
    StartGameScene();
    Advance(1.6);
    ui = runtime->FindObjectOfType<GameUIController>();
    Click("CharStore_button");
    EXPECT_EQ(Store().VisiblePage(), "People");
    // Skins rebuild the board: in play they are not on offer.
    EXPECT_EQ(FindButtonByName("StoreTab_Cars"), nullptr);
    EXPECT_EQ(FindButtonByName("StoreTab_Lots"), nullptr);
    EXPECT_NE(FindButtonByName("StoreTab_Smoke"), nullptr);
    Click("CloseShopCanvas");
    EXPECT_FALSE(Store().isOpen());
    // No value means that no menu covers the game. Opened from the menu, the store closes back to
    // menuCanvas instead; opened from the HUD, it returns to play.
    EXPECT_EQ(MenuManager::instance->VisibleMenu(), std::nullopt);
    EXPECT_TRUE(ui->gamePanels[GameUIController::kMainCanvas]->enabled());
}

// Two rounds on one wheel: a video closed early leaves it at angle 0 with nothing paid, even five
// seconds later, and a watched one starts the spin.
TEST_F(StoreScreenTest, ThePrizeWheelStaysStillUntilItsVideoIsWatched) {
    AtMenu(0);
    All_AdsManager::Instance->InitAds_onMainMenu();
    Advance(1.0);
    Click("ShowWheelCanvas");
    Demo* demo = runtime->FindObjectOfType<Demo>();
    ASSERT_NE(demo, nullptr);
    ads_sdk::AdsSdk& sdk = runtime->Get<ads_sdk::AdsSdk>();
    Click("uiSpinButton");
    ASSERT_NE(sdk.adOnScreen(), nullptr);
    sdk.ViewerClose();
    Advance(5.0);
    EXPECT_FALSE(demo->prizeWheel->spinning());
    EXPECT_EQ(demo->prizeWheel->angle(), 0);
    EXPECT_EQ(Cash(), 0);

    Advance(1.0);
    Click("uiSpinButton");
    ASSERT_NE(sdk.adOnScreen(), nullptr);
    sdk.ViewerWatch();
    Frames(1);
    EXPECT_TRUE(demo->prizeWheel->spinning());
    Advance(4.5);
    // The expected prize is taken from the piece the wheel picked, so the test holds wherever it
    // stops. The balance began at 0, so it must equal that amount exactly.
    const int piece = demo->prizeWheel->pickedIndex();
    EXPECT_EQ(Cash(), demo->prizeWheel->pieces()[static_cast<size_t>(piece)].Amount);
    EXPECT_TRUE(demo->win_Pannel->activeSelf());
}

}  // namespace
}  // namespace velmora
