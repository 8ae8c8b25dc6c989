/*
 * Builds the start and win panels as world-space canvases under the environment object and hands
 * their parts to the panel components through pointers. Both builders get a scaled, tilted canvas
 * from WorldCanvas, lay out kit widgets on it in canvas units, add a ray-pressable button through
 * WorldButton, and leave the canvas inactive.
 */
#include "content/environment/environment_panels.h"

#include <string>

#include "content/environment/environment_templates.h"
#include "content/ui/ui_kit.h"
#include "level/environment_controller.h"
#include "level/environment_start_panel.h"
#include "level/environment_win_panel.h"
#include "level/level_controller.h"
#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace velmora::content {
namespace {

using ui::Place;
namespace palette = ui::palette;

constexpr const char kWorldSpaceButtonTag[] = "WorldSpaceButton";
// Canvas units to world units on the world-space panels.
constexpr float kPanelScale = 0.01f;
// The panels face a camera that looks down at 60 degrees.
constexpr float kPanelPitch = 60.0f;
// In canvas units: at kPanelScale a button is 3.4 by 1.3 world units.
constexpr Vec2 kWorldButton{340, 130};

// `size` is in canvas units, so 800 by 560 becomes 8 by 5.6 in the environment's space. The
// CanvasGroup added here is what both builders fetch for their panel, so it has to stay.
GameObject& WorldCanvas(GameObject& environment, const std::string& name, Vec2 size) {
    GameObject& o = *environment.runtime().CreateObject(name, &environment.transform());
    o.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    o.AddComponent<CanvasGroup>();
    EnsureRectTransform(o).sizeDelta = size;
    o.transform().SetLocalScale(Vec3(kPanelScale));
    o.transform().SetLocalEulerAngles(Vec3(kPanelPitch, 0, 0));
    return o;
}

// A kit button that the touch input's ray can press.
Button& WorldButton(GameObject& canvas, const std::string& name, const std::string& label, Vec2 position,
                    const char* glyph) {
    Button& button =
        ui::PrimaryButton(canvas, name, Place::Centre(position, kWorldButton), label, nullptr, glyph);
    GameObject& o = button.gameObject();
    o.SetLayer(UITouchHandler::kWorldSpaceButtonLayer);
    o.SetTag(kWorldSpaceButtonTag);
    // The collider is sized in canvas units too, since it sits under the scaled canvas: a depth of
    // 10 becomes 0.1. As a trigger it takes the ray without acting as a solid body.
    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize(Vec3(kWorldButton, 10));
    box.SetIsTrigger(true);
    return button;
}

}  // namespace

// Rows are placed by their centres, with y up from the middle of the canvas: the ribbon spans 65
// to 255, the call to play -55 to 35 and the button -245 to -115, all within the canvas's 280
// either way. Keep the spans apart when resizing one.
void BuildStartPanel(GameObject& environment, EnvironmentStartPanel& panel) {
    // A press anywhere starts play (through the input surface); the button is the cue.
    GameObject& canvas = WorldCanvas(environment, "StartCanvas", Vec2(800, 560));
    panel.startCanvas = &canvas;
    panel.canvasGroup = canvas.GetComponent<CanvasGroup>();
    // The game's name on a blue ribbon.
    Image& title = ui::Plate(canvas, "Title", Place::Centre({0, 160}, {720, 190}));
    title.color = palette::kSecondary;
    title.cornerRadius = 60;
    title.shadow = {{0, -14}, 2, palette::kSecondaryLip};
    ui::Words(title.gameObject(), "Name", Place::Fill(), "VELMORA", 110, palette::kOnButton, 4).outlineColor =
        palette::kSecondaryLip;
    ui::Words(canvas, "TapToPlay", Place::Centre({0, -10}, {700, 90}), "TAP TO PLAY", 60, palette::kOnPlate,
              5);
    WorldButton(canvas, kStartPlayButton, "PLAY", Vec2(0, -180), ui::icon::kPlay);
    // Hidden last, once everything is in place; showing the panel means activating `startCanvas`.
    canvas.SetActive(false);
}

// Fills the panel's pointers to the canvas, its group, the coin icon, the count and the gather
// point. They point at objects owned by the scene, not by the panel.
void BuildWinPanel(GameObject& environment, EnvironmentWinPanel& panel) {
    GameObject& canvas = WorldCanvas(environment, "WinCanvas", Vec2(800, 560));
    panel.winCanvas = &canvas;
    panel.canvasGroup = canvas.GetComponent<CanvasGroup>();
    ui::Words(canvas, "WinTitle", Place::Centre({0, 200}, {760, 120}), "LEVEL COMPLETE", 80,
              palette::kOnPlate, 5);
    // The coins of the win on a plate: where the rain gathers, and the count.
    ui::Plate(canvas, "CoinsPlate", Place::Centre({0, 40}, {440, 150}));
    // The icon spans x from -175 to -45 and the count from -45 to 185, so they meet edge to edge
    // on a plate reaching from -220 to 220.
    Image& coin =
        ui::Icon(canvas, "CoinIcon", Place::Centre({-110, 40}, {130, 130}), ui::icon::kCoin, palette::kCoin);
    coin.shadow = {{0, -6}, 0, palette::kCoinRim};
    panel.coinIcon = &coin.transform();
    Text& count =
        ui::Words(canvas, "CoinsText", Place::Centre({70, 40}, {230, 110}), " +0", 80, palette::kOnPlate, 4);
    // Left alignment keeps the number starting beside the coin, so more digits grow to the right.
    count.alignment = TextAnchor::MiddleLeft;
    panel.coinsText = &count;
    GameObject& gather = *environment.runtime().CreateObject("CoinGatherPoint", &canvas.transform());
    RectTransform& spot = EnsureRectTransform(gather);
    spot.sizeDelta = Vec2(10, 10);
    // The same spot as the coin icon's centre; move the two together.
    spot.SetAnchoredPosition(Vec2(-110, 40));
    panel.coinGatherPoint = &gather.transform();
    Button& x3 = WorldButton(canvas, kWinX3Button, "x3 COINS", Vec2(0, -170), ui::icon::kCoin);
    // Captures nothing and looks the environment up at the press, so it reaches whichever one is
    // current then, and does nothing if there is none.
    x3.onClick.AddListener([] {
        if (LevelController::Environment)
            LevelController::Environment->GetX3Click();
    });
    canvas.SetActive(false);
}

}  // namespace velmora::content
