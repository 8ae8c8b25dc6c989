#include "content/game_scene.h"

#include "content/traffic/traffic_templates.h"

#include "content/ads/ads_objects.h"
#include "content/game_assets.h"
#include "content/splash_scene.h"
#include "content/template_catalog.h"
#include "content/ui/game_ui.h"
#include "content/ui/menu_canvases.h"
#include "content/ui/sound_settings_ui.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/ui_touch_handler.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/kit/pool_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/game_ui_controller.h"

namespace velmora::content {
namespace {

constexpr const char kCoinTemplate[] = "traffic.coin";
constexpr const char kCoinsPool[] = "coins";
constexpr int kCoinsPoolSize = 3;
constexpr const char kPathTemplate[] = "traffic.path";

GameObject& Effect(Runtime& runtime, const char* name, Color color, bool loop) {
    GameObject& o = *runtime.CreateObject(name);
    auto& particles = o.AddComponent<ParticleSystem>();
    particles.loop = loop;
    particles.startColor = color;
    o.SetActive(false);
    return o;
}

// The screen-filling input surface: presses that no control takes reach the
// touch input here.
void BuildInputSurface(Runtime& runtime) {
    GameObject& canvas = *runtime.CreateObject("InputCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = -100;
    canvas.AddComponent<CanvasScaler>();
    GameObject& surface = *runtime.CreateObject("InputSurface", &canvas.transform());
    EnsureRectTransform(surface).StretchToParent();
    surface.AddComponent<Image>().color = Color{0, 0, 0, 0};
    surface.AddComponent<UITouchHandler>();
}

void BuildGame(Runtime& runtime, const GameAssets& assets) {
    // The first scene makes the ads manager; a run that starts here makes it now.
    EnsureAdsManager(runtime, assets.ads);
    // Cars never touch the world-space buttons of the panels.
    runtime.Get<PhysicsWorld>().SetLayerCollision(UITouchHandler::kCarsLayer,
                                                  UITouchHandler::kWorldSpaceButtonLayer, false);
    // Nor the win coins, which lie where they landed until the next win, nor the
    // spot they gather at, which a car would take for a road.
    runtime.Get<PhysicsWorld>().SetLayerCollision(UITouchHandler::kCarsLayer, kCoinsLayer, false);
    // The camera and the screen first: the game controller frames its first
    // level and writes its number into the HUD when it starts.
    BuildGameUi(runtime, assets.levels);
    // The menu over it: its gameplay canvas is the HUD, which it hides while a
    // menu screen shows. The in-game settings get the same sound block as the menu's.
    GameUIController& screen = *runtime.FindObjectOfType<GameUIController>(true);
    ui::BuildMenu(runtime, assets.links, assets.skins, *screen.gamePanels[GameUIController::kMainCanvas]);
    if (Transform* box =
            screen.gamePanels[GameUIController::kSettingsCanvas]->transform().Find("Backdrop/Box"))
        ui::BuildSoundSettings(box->gameObject(), assets.links, 230, -240);

    // The traffic's scene parts: the ring road's way points and the coin pool
    // of the win sequence.
    if (const Template* path = FindTemplate(kPathTemplate))
        runtime.Instantiate(*path);
    if (const Template* coin = FindTemplate(kCoinTemplate))
        PoolManager::Instance().CreatePool(PoolSettings{kCoinsPool, *coin, kCoinsPoolSize, nullptr, true});

    runtime.CreateObject("LevelController")->AddComponent<LevelController>();

    GameObject& snow = Effect(runtime, "SnowEffect", Color{1, 1, 1, 0.9f}, true);
    GameObject& desert = Effect(runtime, "DesertEffect", Color{0.9f, 0.75f, 0.45f, 0.8f}, true);
    GameObject& controllerObject = *runtime.CreateObject("GameController");
    auto& controller = controllerObject.AddComponent<GameController>();
    controller.levelDatabase = &assets.levels;
    controller.gameConfigurations = &assets.configuration;
    controller._snoweffect = &snow;
    controller._dessrteffect = &desert;
    // No play button of its own here: the menu's PLAY opens this screen and the
    // controller starts play half a second in, so `_PlayButton` stays empty.

    GameObject& finish = *runtime.CreateObject("CheckFinishLevel");
    auto& checkFinish = finish.AddComponent<CheckFinishLevel>();
    GameObject& winParticle = Effect(runtime, "WinParticle", Color{1, 0.85f, 0.2f, 1}, false);
    winParticle.transform().SetParent(&finish.transform());
    winParticle.transform().SetPosition(Vec3(6, 4, 8));
    checkFinish._Winparticle = &winParticle;

    BuildInputSurface(runtime);
}

}  // namespace

void RegisterGameScenes(Runtime& runtime, const GameAssets& assets, SceneOptions options) {
    const GameAssets* shared = &assets;
    runtime.RegisterScene(kSplashScene, [shared, options](Runtime& rt) {
        EnsureAdsManager(rt, shared->ads);
        BuildSplash(rt, options.skipSplash);
    });
    runtime.RegisterScene(kGameScene, [shared, ready = options.assetsReady](Runtime& rt) {
        if (!ready || ready())
            BuildGame(rt, *shared);
    });
}

}  // namespace velmora::content
