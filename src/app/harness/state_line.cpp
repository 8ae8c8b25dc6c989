/*
 * Collects what can be observed of the running game into one JSON object and prints it on a single
 * line. StateLine reads static flags, stored preferences, singletons and scene objects at the
 * moment of the call, and leaves the larger groups to helpers such as AdsState and RewardState.
 * Managers and scene objects may be missing, depending on the scene, so pointers to them are
 * tested first and absence becomes null, false, zero, an empty string or "None". The JSON type
 * keeps insertion order, so the order of the assignments is the order of the keys in the output.
 */
#include "app/harness/state_line.h"

#include <cmath>

#include "ads/adaptive_banner_ad_manager.h"
#include "ads/all_ads_manager.h"
#include "ads/app_open_ad_manager.h"
#include "ads/banner_ad_manager.h"
#include "ads/interstitial_ad_manager.h"
#include "ads/rect_banner_ad_manager.h"
#include "ads/rewarded_ad_manager.h"
#include "ads/rewarded_interstitial_ad_manager.h"
#include "app/harness/store_state.h"
#include "level/game_controller.h"
#include "level/level_objects_spawner.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ads_sdk/consent_info.h"
#include "platform/core/runtime.h"
#include "platform/kit/audio_facility.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/countdown_timer.h"
#include "presentation/game_ui_controller.h"
#include "presentation/hint_controller.h"
#include "presentation/menu_manager.h"
#include "presentation/music_switch.h"
#include "presentation/privacy_script.h"
#include "rewards/double_reward_timer_on_win.h"
#include "rewards/level_fail_script.h"
#include "rewards/main_double_reward.h"
#include "rewards/pannel_timmer.h"
#include "rewards/xmulti_script.h"
#include "traffic/movable_controller.h"
#include "traffic/obstacle_controller.h"

namespace velmora::harness {
namespace {

// Rounded to `decimals` places; dividing by the power of ten keeps the result
// the double nearest the short decimal, so it prints short.
double Round(double value, int decimals) {
    // With two decimals the scale is 100: 1.23456 becomes 123.456, rounds to 123 and returns as
    // 1.23.
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(value * scale) / scale;
    // A small negative such as -0.00001 rounds to negative zero, which compares equal to 0 and is
    // replaced by the plain one.
    return r == 0 ? 0.0 : r;  // no "-0"
}

// The ads manager's flags and each full-screen format's loaded flag.
nlohmann::ordered_json AdsState() {
    nlohmann::ordered_json ads;
    const std::optional<bool>& initialized = All_AdsManager::_isInitialized;
    // Has three outcomes: null while the optional is empty, then the true or false it holds.
    ads["_isInitialized"] =
        initialized ? nlohmann::ordered_json(*initialized) : nlohmann::ordered_json(nullptr);
    // Testing Instance first makes a missing manager read as false, here and for the loaded flags
    // below. False therefore means either that the flag is off or that there is no manager.
    ads["isNetworkAvailable"] = All_AdsManager::Instance && All_AdsManager::Instance->isNetworkAvailable;
    ads["Init_MainMenuAds"] = All_AdsManager::Instance && All_AdsManager::Instance->Init_MainMenuAds;
    ads["_AdShownCheckForAppOpen"] = All_AdsManager::_AdShownCheckForAppOpen;
    ads["_AppOpenBannerControl"] = All_AdsManager::_AppOpenBannerControl;
    ads["rectangle_banner"] = All_AdsManager::rectangle_banner;
    ads["banner_adaptive"] = All_AdsManager::banner_adaptive;
    ads["ShopPanel_Count"] = All_AdsManager::ShopPanel_Count;
    ads["isInterstitialAdLoaded"] =
        Interstitial_AdManager::Instance && Interstitial_AdManager::Instance->isInterstitialAdLoaded;
    ads["isRewardedAdLoaded"] =
        Rewarded_AdManager::Instance && Rewarded_AdManager::Instance->isRewardedAdLoaded;
    ads["isRewardedInterstitialAdLoaded"] =
        RewardedInterstitial_AdManager::Instance &&
        RewardedInterstitial_AdManager::Instance->isRewardedInterstitialAdLoaded;
    ads["isAppOpenAdLoaded"] = AppOpen_AdManager::Instance && AppOpen_AdManager::Instance->isAppOpenAdLoaded;
    ads["isBannerAdLoaded"] = Banner_AdManager::Instance && Banner_AdManager::Instance->isBannerAdLoaded;
    ads["isAdaptiveBannerAdLoaded"] =
        AdaptiveBanner_AdManager::Instance && AdaptiveBanner_AdManager::Instance->isAdaptiveBannerAdLoaded;
    ads["isRectBannerAdLoaded"] =
        RectBanner_AdManager::Instance && RectBanner_AdManager::Instance->isRectBannerAdLoaded;
    return ads;
}

// The banners the player sees: "standard", "adaptive", "rectangle", in that order.
nlohmann::ordered_json BannersOnScreen() {
    nlohmann::ordered_json banners = nlohmann::ordered_json::array();
    // A banner is listed when its manager exists, the manager holds a view and that view is on
    // screen. The pointer stands for the manager's member, so it can be non-null while the view
    // itself is empty; both are tested before onScreen is called.
    auto add = [&banners](const char* name, const BannerAdManagerBase::View* view) {
        if (view && *view && (*view)->onScreen())
            banners.push_back(name);
    };
    // The member's address is taken only when the manager exists; otherwise a null pointer is
    // passed and the banner is left out.
    add("standard", Banner_AdManager::Instance ? &Banner_AdManager::Instance->bannerView : nullptr);
    add("adaptive", AdaptiveBanner_AdManager::Instance
                        ? &AdaptiveBanner_AdManager::Instance->bannerViewAdaptive
                        : nullptr);
    add("rectangle",
        RectBanner_AdManager::Instance ? &RectBanner_AdManager::Instance->bannerViewRect : nullptr);
    return banners;
}

// The menu screen on top in "Game"; in "Splash", the gate's panel on screen.
std::string VisibleMenu() {
    // When a MenuManager exists its answer is final: with no menu visible the result is "None",
    // and the gate is not consulted.
    if (MenuManager* menu = MenuManager::instance)
        return menu->VisibleMenu().value_or("None");
    if (auto* gate = FindObjectOfType<privacy_script>()) {
        // The privacy panel is tested first, so it is the one reported should both be active.
        if (gate->privacy_panel && gate->privacy_panel->activeInHierarchy())
            return "privacy_panel";
        if (gate->loading_panel && gate->loading_panel->activeInHierarchy())
            return "loading_panel";
    }
    return "None";
}

// The reward panel in view, topmost first: its name, the seconds its text
// counts down, whether it shows the coins a video paid, and its miss-out.
nlohmann::ordered_json RewardState() {
    nlohmann::ordered_json reward;
    // The four keys get defaults before any branch runs, so the result has the same shape for each
    // panel and also when none is in view.
    reward["panel"] = nullptr;
    reward["countdown"] = nullptr;
    reward["coinsReceived"] = false;
    reward["missOut"] = nullptr;
    auto shown = [](const GameObject* object) {
        // Being active is not enough, since a canvas can hide an object that is still active. The
        // null test comes first, so members that were not set can be passed directly.
        return object && object->activeInHierarchy() && !IsHiddenByCanvas(*object);
    };
    auto text = [](const Text* t) {
        // A missing text object gives null, which stays distinct from a text that is present but
        // empty.
        return t ? nlohmann::ordered_json(t->text) : nlohmann::ordered_json(nullptr);
    };
    XmultiScript* xmulti = XmultiScript::Instance;
    // The first branch whose panel is shown wins, so reordering the chain changes what is reported
    // when panels overlap. This panel sets neither countdown nor missOut, and both stay null.
    if (xmulti && shown(xmulti->maximium_reward_Pannel)) {
        reward["panel"] = xmulti->maximium_reward_Pannel->name();
        reward["coinsReceived"] = shown(xmulti->xmult_rewarded_popup);
    } else if (auto* win = FindObjectOfType<main_double_reward>(); win && shown(&win->gameObject())) {
        reward["panel"] = win->gameObject().name();
        reward["countdown"] = text(win->TimerText);
        reward["coinsReceived"] = shown(win->coin_Reward_Pannel);
    } else if (auto* fail = FindObjectOfType<level_Fail_Script>(); fail && shown(&fail->gameObject())) {
        reward["panel"] = fail->gameObject().name();
        reward["countdown"] = text(fail->TimerText);
        // The miss-out belongs to a separate component. While its button is in view the value is
        // "shown"; before that it is the text of timmer_Change_txt, or null without one.
        if (auto* missOut = FindObjectOfType<Pannel_Timmer>())
            reward["missOut"] = shown(missOut->missout_btn) ? nlohmann::ordered_json("shown")
                                                            : text(missOut->timmer_Change_txt);
    } else if (auto* bonus = FindObjectOfType<DoubleReward_TimerOnWin>();
               bonus && shown(&bonus->gameObject())) {
        reward["panel"] = bonus->gameObject().name();
        reward["countdown"] = text(bonus->TimerText);
        reward["coinsReceived"] = shown(bonus->coin_Reward_Pannel);
        // There is no text to fall back on in this panel, so the value is null until the object is
        // in view.
        reward["missOut"] =
            shown(bonus->miss_Out) ? nlohmann::ordered_json("shown") : nlohmann::ordered_json(nullptr);
    }
    return reward;
}

// The slide multiplier while it is in view: the slider, the coins on offer,
// and whether it still sweeps.
nlohmann::ordered_json MultiplierState() {
    XmultiScript* xmulti = XmultiScript::Instance;
    // Gives JSON null rather than an object of zeros, so a reader can tell a hidden multiplier
    // from one that stands at zero.
    if (!xmulti || !xmulti->xmulty_panel || !xmulti->xmulty_panel->activeInHierarchy())
        return nullptr;
    // A panel without a slider still yields an object, with 0.0 as its value.
    return {{"value", xmulti->X_slider ? Round(xmulti->X_slider->value(), 2) : 0.0},
            {"x_value", xmulti->x_value},
            {"rewarded_cash", xmulti->rewarded_cash},
            {"sweeping", xmulti->sweeping()}};
}

}  // namespace

// Builds the whole line anew on each call and keeps nothing between calls. Most keys are present
// every time; "hint" and "consent" appear only under their own conditions.
nlohmann::ordered_json StateLine() {
    PreferenceStore& prefs = PreferenceStore::Current();
    nlohmann::ordered_json line;
    line["type"] = "state";
    line["time"] = Round(Runtime::Current().time().time(), 4);
    line["CurrentLevelID"] = GameController::CurrentLevelId();
    line["ActualLevelID"] = GameController::ActualLevelId();
    line["activelevel"] = prefs.GetInt(StoredKeys::kActiveLevel);
    line["totalcash"] = prefs.GetInt(StoredKeys::kTotalCash);
    line["StartStage"] = GameController::StartStage;
    line["WinStage"] = GameController::WinStage;
    line["isLevelFail"] = GameUIController::isLevelFail;
    line["isFinish"] = GameUIController::isFinish;
    line["touchEnabled"] = UITouchHandler::Enabled;
    // The visible in-game canvas, or null.
    line["panel"] = nullptr;
    // The key was set to null just before, so a missing controller and a controller without a
    // visible panel look the same in the output.
    if (auto* screen = FindObjectOfType<GameUIController>())
        if (std::optional<std::string> panel = screen->VisiblePanel())
            line["panel"] = *panel;
    // Once the hint button has been pressed in a level: the swipe it shows, if any.
    if (const HintController* hint = HintController::instance;
        hint && (hint->HintsUsed() > 0 || hint->Searching() || !hint->Message().empty())) {
        nlohmann::ordered_json entry;
        // A negative car index means that no swipe is being shown, and it becomes null instead of
        // a number that could be taken for a car.
        entry["car"] = hint->ShownCar() >= 0 ? nlohmann::ordered_json(hint->ShownCar()) : nullptr;
        entry["direction"] = SwipeDirectionName(hint->ShownDirection());
        entry["used"] = hint->HintsUsed();
        entry["searching"] = hint->Searching();
        entry["message"] = hint->Message();
        line["hint"] = entry;
    }
    // Created as an array explicitly: a default JSON value is null, so an empty board would
    // otherwise print null instead of [].
    nlohmann::ordered_json cars = nlohmann::ordered_json::array();
    for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i) {
        MovableController& car = LevelObjectsSpawner::GetCar(i);
        const Vec3 p = car.Position();
        nlohmann::ordered_json entry;
        // This is the place in the spawned list, the same index that the script's swipe command
        // takes, so a state line can be used to pick the next swipe.
        entry["index"] = i;
        // Data() is read only after HasData(), and the element pointer is tested before its id. A
        // car lacking either gets an empty string.
        entry["element"] = car.HasData() && car.Data().MovableObject() ? car.Data().MovableObject()->id : "";
        entry["position"] = {Round(p.x, 4), Round(p.y, 4), Round(p.z, 4)};
        entry["yaw"] = Round(WrapAngle360(car.Euler().y), 3);
        entry["isMoving"] = car.isMoving;
        entry["IsFinishing"] = car.IsFinishing();
        cars.push_back(entry);
    }
    line["cars"] = cars;
    // The obstacles standing on the board, in the level's order.
    nlohmann::ordered_json obstacles = nlohmann::ordered_json::array();
    for (ObstacleController* obstacle : LevelObjectsSpawner::obstacles) {
        // The list can hold null entries as well as inactive obstacles. Both are dropped without
        // leaving a gap, so a place in this array is not an index into
        // LevelObjectsSpawner::obstacles, and no index is written.
        if (!obstacle || !obstacle->gameObject().activeInHierarchy())
            continue;
        const Vec3 p = obstacle->Position();
        nlohmann::ordered_json entry;
        entry["element"] =
            obstacle->HasData() && obstacle->Data().Obstacle() ? obstacle->Data().Obstacle()->id : "";
        entry["position"] = {Round(p.x, 4), Round(p.y, 4), Round(p.z, 4)};
        entry["yaw"] = Round(WrapAngle360(obstacle->EulerAngles().y), 3);
        obstacles.push_back(entry);
    }
    line["obstacles"] = obstacles;
    const ads_sdk::FullScreenAd* onScreen = ads_sdk::AdsSdk::Current().adOnScreen();
    // A null pointer means that no full-screen ad is up, and its format may be asked for only when
    // there is one.
    line["adOnScreen"] = onScreen ? std::string(ads_sdk::AdFormatName(onScreen->format())) : "None";
    line["ads"] = AdsState();
    line["banners"] = BannersOnScreen();
    // The power-ups: the shield's run and spare count, the hurdle removal's label.
    auto* panels = FindObjectOfType<GameUIController>();
    // Two sources are combined: the active flag and the spare count come from the preferences, the
    // seconds left from the UI controller. Without a controller the seconds read 0.0 even if the
    // stored flag says active. The flag counts as active only at exactly 1.
    line["shield"] = {{"active", prefs.GetInt(StoredKeys::kShieldActivated) == 1},
                      {"secondsLeft", panels ? Round(panels->ShieldSecondsLeft(), 2) : 0.0},
                      {"spare", prefs.GetInt(StoredKeys::kExtraShields)}};
    CountdownTimer* countdown = CountdownTimer::InScene();
    // Without a timer in the scene the object is still written, with an empty label and counting
    // false.
    line["countdown"] = {
        {"label", countdown && countdown->timerText ? countdown->timerText->text : std::string()},
        {"counting", countdown && countdown->isCounting}};
    line["reward"] = RewardState();
    line["multiplier"] = MultiplierState();
    line["scene"] = Runtime::Current().activeSceneName();
    line["menu"] = VisibleMenu();
    // Adds its keys straight to the line, so they come after "menu" and before "sound"; moving the
    // call moves them.
    AddStoreAndWheels(line);
    // What is heard: the sound volume, the master volume, music and vibration on or off.
    const AudioFacility& audio = AudioFacility::Instance();
    line["sound"] = {{"volume", Round(audio.volume(), 3)},
                     {"master", Round(audio.listenerVolume(), 3)},
                     {"music", MusicSwitch::IsOn()},
                     {"vibration", audio.vibrationEnabled()}};
    // Once the consent flow has begun: the SDK's consent status, whether its
    // form is up, and whether ads may be personalised.
    if (const ads_sdk::ConsentInformation& consent = ads_sdk::ConsentInformation::Current();
        consent.updateRequested())
        line["consent"] = {{"status", std::string(ads_sdk::ConsentStatusName(consent.consentStatus()))},
                           {"form", consent.formOnScreen() != nullptr},
                           {"personalized", consent.CanServePersonalizedAds()}};
    return line;
}

std::string JsonLine(const nlohmann::ordered_json& line) {
    // An indent of -1 keeps everything on one line. Non-ASCII text is written as it is, and
    // invalid UTF-8 is replaced, where the default handler would throw and lose the whole line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace velmora::harness
