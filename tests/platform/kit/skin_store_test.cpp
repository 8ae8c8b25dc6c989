/*
 * Exercises a store that keeps one selected product per type and the unlocked products in a
 * PreferenceStore. SetSelectedId writes the choice silently, while SelectProduct and BuyOrSelect
 * also tell the subscribers. Products live only in memory and are added again after a restart; the
 * preferences carry over just the ids and unlocks. A restart is played by opening a second
 * PreferenceStore on the same directory.
 */
#include "platform/kit/skin_store.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "platform/store/test_support.h"

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

// A product as game code derives one.
struct CarSkin : StoreProduct {
    CarSkin(int id, std::string colour)
        : StoreProduct(id, StoreProductType::CharacterSkin), colour(std::move(colour)) {}
    std::string colour;
};

class SkinStoreTest : public ::testing::Test {
  protected:
    // The members below are already built when this body runs. Red goes in before blue, which
    // makes it the default character skin in the tests that follow.
    SkinStoreTest() {
        store.AddProduct(red);
        store.AddProduct(blue);
        store.AddProduct(snow);
    }
    // Members are built in the order they are declared: the directory first, then the preferences
    // that open it, then the store that works on them. Changing the order would hand a later
    // member something not yet built.
    velmora::testing::ScratchDir dir;
    PreferenceStore prefs{dir.path()};
    SkinStore store{prefs};
    std::shared_ptr<CarSkin> red = std::make_shared<CarSkin>(0, "red");
    std::shared_ptr<CarSkin> blue = std::make_shared<CarSkin>(1, "blue");
    std::shared_ptr<StoreProduct> snow =
        std::make_shared<StoreProduct>(10, StoreProductType::EnvironmentSkin);
};

TEST_F(SkinStoreTest, WithNothingStoredTheFirstProductOfATypeIsSelected) {
    EXPECT_EQ(store.GetSelectedId(StoreProductType::CharacterSkin), 0);
    EXPECT_EQ(store.GetSelectedProduct(StoreProductType::CharacterSkin), red.get());
    EXPECT_EQ(store.GetSelectedId(StoreProductType::EnvironmentSkin), 10);
    // A type with neither a product nor a stored id has no fallback, so the id is kNoProduct and
    // the product is null.
    EXPECT_EQ(store.GetSelectedId(StoreProductType::smoke), SkinStore::kNoProduct);
    EXPECT_EQ(store.GetSelectedProduct(StoreProductType::smoke), nullptr);
    EXPECT_EQ(store.GetProducts(StoreProductType::CharacterSkin).size(), 2u);
}

TEST_F(SkinStoreTest, TheSelectedIdIsStoredAndSurvivesARestartWithoutAnEvent) {
    int events = 0;
    store.SubscribeProductSelected([&](StoreProduct&) { ++events; });
    store.SetSelectedId(StoreProductType::CharacterSkin, 1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(prefs.GetInt("skinstore_selected_CharacterSkin", -1), 1);
    EXPECT_EQ(store.GetSelectedProduct(StoreProductType::CharacterSkin), blue.get());
    // The choice has to be on disk before the second PreferenceStore reads the directory.
    ASSERT_TRUE(prefs.Save());

    PreferenceStore reopened(dir.path());
    SkinStore again(reopened);
    again.AddProduct(std::make_shared<CarSkin>(0, "red"));
    again.AddProduct(std::make_shared<CarSkin>(1, "blue"));
    // The store hands back the very object that was added, so game code can cast it to its own
    // type and reach the fields it added.
    auto* selected = dynamic_cast<CarSkin*>(again.GetSelectedProduct(StoreProductType::CharacterSkin));
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->colour, "blue");
}

TEST_F(SkinStoreTest, AStoredIdWithoutAProductSelectsTheFirstAndIsLoggedOnce) {
    testing::LogRecorder log;
    // The two getters differ on purpose here: the id getter answers the stored 7 as it is, while
    // the product getter falls back to red. Asking for the product twice must still log a single
    // error.
    store.SetSelectedId(StoreProductType::CharacterSkin, 7);
    EXPECT_EQ(store.GetSelectedId(StoreProductType::CharacterSkin), 7);
    EXPECT_EQ(store.GetSelectedProduct(StoreProductType::CharacterSkin), red.get());
    EXPECT_EQ(store.GetSelectedProduct(StoreProductType::CharacterSkin), red.get());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Find(LogLevel::Error, {"skinstore_selected_CharacterSkin 7 names no product"}), "");
    EXPECT_EQ(prefs.GetInt("skinstore_selected_CharacterSkin"), 7)
        << "the choice is not rewritten behind the player";

    // A type with no products keeps whatever was stored.
    store.SetSelectedId(StoreProductType::smoke, 3);
    EXPECT_EQ(store.GetSelectedId(StoreProductType::smoke), 3);
    EXPECT_EQ(store.GetSelectedProduct(StoreProductType::smoke), nullptr);
}

TEST_F(SkinStoreTest, SelectingAProductStoresItAndTellsTheSubscribers) {
    Strings seen;
    int token = store.SubscribeProductSelected([&](StoreProduct& p) {
        seen.push_back(std::to_string(p.id) + (dynamic_cast<CarSkin*>(&p) ? " car" : " other"));
    });
    store.SelectProduct(*blue);
    store.SelectProduct(*snow);
    EXPECT_EQ(store.GetSelectedId(StoreProductType::CharacterSkin), 1);
    EXPECT_EQ(store.GetSelectedId(StoreProductType::EnvironmentSkin), 10);
    store.UnsubscribeProductSelected(token);
    // Red is selected after the token is given up, so it does not appear in the list.
    store.SelectProduct(*red);
    EXPECT_EQ(seen, (Strings{"1 car", "10 other"}));
}

TEST_F(SkinStoreTest, ASelectionFromInsideAHandlerIsDeliveredAfterTheCurrentOne) {
    Strings seen;
    // The first handler needs the token of the second, which exists only after the second
    // subscription, so it is captured by reference and filled in later.
    int second = 0;
    store.SubscribeProductSelected([&](StoreProduct& p) {
        seen.push_back("first " + std::to_string(p.id));
        if (p.id == 1)
            store.SelectProduct(*red);
        store.UnsubscribeProductSelected(second);  // not called again once removed
    });
    second = store.SubscribeProductSelected(
        [&](StoreProduct& p) { seen.push_back("second " + std::to_string(p.id)); });
    // Selecting blue calls the first handler with 1. It selects red, whose event waits, and then
    // removes the second handler before its turn. The waiting event then reaches the first handler
    // with 0, so neither event gets to the second.
    store.SelectProduct(*blue);
    EXPECT_EQ(seen, (Strings{"first 1", "first 0"}));
    EXPECT_EQ(store.GetSelectedId(StoreProductType::CharacterSkin), 0);
}

// The unlocked flag also tells whether the product ends up selected and whether an event is sent,
// since a purchase does all three or none.
struct PurchaseCase {
    int balance;
    SkinStore::PurchaseResult result;
    int balanceAfter;
    bool unlocked;
};

class SkinPurchaseTest : public SkinStoreTest, public ::testing::WithParamInterface<PurchaseCase> {};

// Blue costs 300: a balance of exactly 300 buys it and leaves 0; one coin less
// changes nothing, not even the selection.
TEST_P(SkinPurchaseTest, ALockedProductIsBoughtOnlyWhenTheBalanceCoversItsPrice) {
    const PurchaseCase c = GetParam();
    // The store shares this object, so a price set here after AddProduct counts in the checks
    // below.
    blue->price = 300;
    int balance = c.balance;
    int events = 0;
    store.SubscribeProductSelected([&](StoreProduct&) { ++events; });
    EXPECT_FALSE(store.IsUnlocked(*blue));
    // The coins stay with the caller: the store is told the balance and calls back with the price
    // to be taken. At 1000 the callback gets 300 and leaves 700; at 299 it is not called.
    EXPECT_EQ(store.BuyOrSelect(*blue, balance, [&](int price) { balance -= price; }), c.result);
    EXPECT_EQ(balance, c.balanceAfter);
    EXPECT_EQ(store.IsUnlocked(*blue), c.unlocked);
    // After a refused purchase the answer is 0 because nothing is stored and red is the first of
    // its type.
    EXPECT_EQ(store.GetSelectedId(StoreProductType::CharacterSkin), c.unlocked ? 1 : 0);
    EXPECT_EQ(events, c.unlocked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Balances, SkinPurchaseTest,
                         ::testing::Values(PurchaseCase{300, SkinStore::PurchaseResult::Bought, 0, true},
                                           PurchaseCase{1000, SkinStore::PurchaseResult::Bought, 700, true},
                                           PurchaseCase{299, SkinStore::PurchaseResult::NotEnoughCoins, 299,
                                                        false}));

TEST_F(SkinStoreTest, ABoughtProductIsSelectedAgainWithoutACharge) {
    blue->price = 300;
    int spent = 0;
    auto spend = [&](int price) { spent += price; };
    ASSERT_EQ(store.BuyOrSelect(*blue, 300, spend), SkinStore::PurchaseResult::Bought);
    // Red was never bought and has no price set, so it counts as unlocked and can be selected with
    // a balance of 0.
    EXPECT_EQ(store.BuyOrSelect(*red, 0, spend), SkinStore::PurchaseResult::Selected);
    EXPECT_EQ(store.BuyOrSelect(*blue, 0, spend), SkinStore::PurchaseResult::Selected);
    EXPECT_EQ(spent, 300);
    EXPECT_EQ(store.GetSelectedId(StoreProductType::CharacterSkin), 1);

    // The unlock is on disk already, and holds after a restart.
    PreferenceStore reopened(dir.path());
    SkinStore again(reopened);
    auto blueAgain = std::make_shared<CarSkin>(1, "blue");
    // The price must be set again, because a product without one is unlocked anyway and the check
    // would prove nothing about the stored unlock.
    blueAgain->price = 300;
    again.AddProduct(blueAgain);
    EXPECT_TRUE(again.IsUnlocked(*blueAgain));
}

// The stored selection holds only an id under a key for the type, so two products sharing both
// could not be told apart after a restart.
TEST_F(SkinStoreTest, TwoProductsOfATypeWithOneIdAreAContractViolation) {
    EXPECT_DEATH(store.AddProduct(std::make_shared<CarSkin>(1, "green")),
                 "two store products of type CharacterSkin with id 1");
}

}  // namespace
}  // namespace velmora
