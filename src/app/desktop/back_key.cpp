#include "app/desktop/back_key.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace velmora::desktop {

namespace {

// In the order Esc tries them: close the start-up popup, answer no to the exit
// question, close the store's notice, then the store, dismiss a wheel's win,
// lead back from a menu screen to the menu, close the settings, pass up the
// slide multiplier or the fail offer, resume a paused game, pause a running
// one, and on the menu itself ask whether to exit.
const char* const kBackButtons[] = {
    "cros_popup",   "no_btn",         "CloseNotEnoughCoins", "CloseShopCanvas",
    "OkWin",        "ShowMenuCanvas", "cross_setting_ads",   "CloseSettingsButton",
    "close_xmulti", "missout_btn",    "ResumeButton",        "PauseButton",
    "Exit_btn"};

// A press at the button's centre would reach it: no dialog lies over it.
bool Uncovered(Button& button) {
    const Rect rect = button.rectTransform().ScreenRect();
    const Vec2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
    const Graphic* top = EventSystem::Current().RaycastTop(centre);
    if (!top)
        return false;
    const Transform& hit = top->gameObject().transform();
    return &hit == &button.transform() || hit.IsChildOf(button.transform());
}

}  // namespace

Button* PressBack() {
    for (const char* name : kBackButtons)
        if (Button* button = FindButtonByName(name); button && Uncovered(*button)) {
            button->Click();
            return button;
        }
    return nullptr;
}

}  // namespace velmora::desktop
