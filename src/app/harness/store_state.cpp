/*
 * Reports the store and the reward wheels as JSON by reading live game objects and stored
 * preferences, changing none of them. AddStoreAndWheels is the way in: it decides which entries
 * apply and passes each object to a helper that builds its part. The helpers dereference what they
 * are given, so the checks on open state and null pointers have to come first. The JSON type keeps
 * insertion order, so the order of the assignments is the order of the text.
 */
#include "app/harness/store_state.h"

#include <cmath>

#include "content/ui/timed_rewards_panel.h"
#include "level/game_controller.h"
#include "level/skin_products.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/menu_manager.h"
#include "presentation/store_ui_controller.h"
#include "rewards/demo.h"
#include "rewards/wheel_manager.h"

namespace velmora::harness {
namespace {

// Scales, rounds to a whole number with halves going away from zero, and scales back: 271.238 at 2
// digits becomes 27123.8, then 27124, then 271.24.
double Round(double v, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(v * scale) / scale;
}

bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

nlohmann::ordered_json Store(const StoreUIController& store) {
    PreferenceStore& prefs = PreferenceStore::Current();
    nlohmann::ordered_json entry;
    entry["page"] = *store.VisiblePage();
    // With no product set the key stays and holds null, so the entry has the same keys either way.
    entry["carSkin"] = GameController::characterSkinProduct
                           ? nlohmann::ordered_json(GameController::characterSkinProduct->id)
                           : nullptr;
    entry["lotSkin"] = GameController::environmentSkinProduct
                           ? nlohmann::ordered_json(GameController::environmentSkinProduct->id)
                           : nullptr;
    entry["smoke"] = prefs.GetInt(StoredKeys::kDustColour);
    entry["character"] = prefs.GetInt(StoredKeys::kCharacter);
    entry["notEnoughCoins"] = Shown(store.notEnoughCoins);
    return entry;
}

nlohmann::ordered_json Prize(const Demo& demo) {
    const PrizeWheel& wheel = *demo.prizeWheel;
    nlohmann::ordered_json entry;
    entry["spinning"] = wheel.spinning();
    entry["angle"] = Round(wheel.angle(), 2);
    // Index 0 is a real piece, so only a negative index is written as null.
    entry["piece"] = wheel.pickedIndex() >= 0 ? nlohmann::ordered_json(wheel.pickedIndex()) : nullptr;
    entry["button"] = demo.uiSpinButtonText ? demo.uiSpinButtonText->text : std::string();
    // The prize text counts only while the win panel shows; text left in a hidden panel is
    // reported as null.
    entry["won"] =
        Shown(demo.win_Pannel) && demo.PRIZEText ? nlohmann::ordered_json(demo.PRIZEText->text) : nullptr;
    return entry;
}

nlohmann::ordered_json Free(const WheelManager& manager) {
    nlohmann::ordered_json entry;
    // Read once so that angle and sector describe the same moment. The sector comes from the
    // unrounded angle, and a missing spinner reads as 0.
    const float z = manager._Spinner ? manager._Spinner->transform().localEulerAngles().z : 0;
    entry["spinning"] = manager.spinning();
    entry["angle"] = Round(z, 2);
    entry["sector"] = manager.wheel.SectorAt(z);
    entry["money"] = manager.money;
    entry["popup"] = Shown(manager.win);
    return entry;
}

nlohmann::ordered_json Chest(const content::ui::TimedRewardsPanel& panel) {
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    // The pointer is tested before count() in each pass, so a panel without rewards gives an empty
    // array.
    for (int i = 0; panel.rewards && i < panel.rewards->count(); ++i)
        rewards.push_back({{"claimable", panel.rewards->IsClaimable(i)},
                           {"secondsLeft", panel.rewards->SecondsLeft(i)},
                           {"amount", panel.rewards->Reward(i).amount}});
    return rewards;
}

}  // namespace

void AddStoreAndWheels(nlohmann::ordered_json& line) {
    if (const StoreUIController* store = StoreUIController::instance; store && store->isOpen())
        line["store"] = Store(*store);

    const Demo* demo = FindObjectOfType<Demo>();
    const WheelManager* manager = FindObjectOfType<WheelManager>();
    const MenuManager* menu = MenuManager::instance;
    const bool onScreen = menu && menu->VisibleMenu() == "wheelCanvas";
    // Keeps the entry going when another menu is on screen but a wheel still turns or its win
    // panel is still up.
    const bool busy =
        (demo && demo->prizeWheel && (demo->prizeWheel->spinning() || Shown(demo->win_Pannel))) ||
        (manager && (manager->spinning() || Shown(manager->win)));
    if (!onScreen && !busy)
        return;
    nlohmann::ordered_json wheels;
    if (demo && demo->prizeWheel)
        wheels["prize"] = Prize(*demo);
    if (manager)
        wheels["free"] = Free(*manager);
    if (const auto* chest = FindObjectOfType<content::ui::TimedRewardsPanel>())
        wheels["chest"] = Chest(*chest);
    wheels["stars"] = PreferenceStore::Current().GetInt(StoredKeys::kMyRewardKey);
    line["wheels"] = wheels;
}

}  // namespace velmora::harness
