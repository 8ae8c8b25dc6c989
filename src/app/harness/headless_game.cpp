/*
 * Builds a game without a window and turns calls into frames and pointer events. The constructor
 * finds the data directory, takes or loads the assets, opens the session on both and applies the
 * options. Start then registers the scenes and runs the first one, and Frame and Swipe advance
 * that same runtime.
 */
#include "app/harness/headless_game.h"

#include "app/harness/game_start.h"
#include "app/harness/headless_run.h"
#include "app/harness/size_option.h"
#include "content/game_scene.h"
#include "platform/device/app_lifecycle.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/store/preference_autosave.h"
#include "platform/ui/event_system.h"
#include "traffic/movable_controller.h"

namespace velmora::harness {

namespace {
// The middle of the car's roof, where a player's finger lands. The middle of
// its footprint on the ground can lie behind the car in front of it, seen from
// a camera that looks down at a slant.
Vec3 AimPoint(MovableController& car) {
    Vec3 aim = car.Position();
    // A car without a box collider is aimed at by its plain position. The 0.01 keeps the point
    // just under the top face.
    if (auto* box = car.gameObject().GetComponent<BoxCollider>())
        aim.y = box->bounds().max().y - 0.01f;
    return aim;
}
}  // namespace

// The initialisers depend on the order of the fields: loaded_ comes before assets_, which may
// point into it, and both before session_, which is built on them.
HeadlessGame::HeadlessGame(const HeadlessOptions& options, const content::GameAssets* assets)
    : options_(options),
      dataDir_(DataDirectory(options)),
      loaded_(assets ? nullptr : content::LoadGameAssets(AssetFilesOf(options))),
      assets_(assets ? assets : loaded_.get()),
      session_(dataDir_, *assets_) {
    runtime_.SetFramesSeen(false);
    if (const std::optional<glm::ivec2> screen = ParseSize(options_.screen))
        runtime_.Get<Screen>().SetSize(screen->x, screen->y);
    ApplyStartOptions(options_, session_);
    ApplySdkOptions(options_, *assets_, dataDir_);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Start() {
    runtime_.Get<PreferenceAutosave>();
    content::RegisterGameScenes(runtime_, *assets_, content::SceneOptions{options_.skipSplash});
    StartFirstScene(runtime_, options_, [this] { runtime_.Frame(kFrameSeconds); });
}

void HeadlessGame::Frame() {
    if (!AppLifecycle::isPaused())
        runtime_.Frame(kFrameSeconds);
}

bool HeadlessGame::Swipe(MovableController& car, const Vec2& direction) {
    Camera* camera = Camera::main();
    if (!camera)
        return false;
    const Vec3 screen = camera->WorldToScreenPoint(AimPoint(car));
    const Vec2 start(screen.x, screen.y);
    EventSystem& events = runtime_.Get<EventSystem>();
    events.PointerDown(start);
    Frame();
    for (int i = 1; i <= kSwipeFrames; ++i) {
        // The finger is 20, 40, 60, 80 and 100 pixels from the start after the five moves. With
        // the press and the release, a swipe takes seven frames.
        events.PointerMove(start + direction * (kSwipeDistance * static_cast<float>(i) / kSwipeFrames));
        Frame();
    }
    events.PointerUp(start + direction * kSwipeDistance);
    Frame();
    return true;
}

}  // namespace velmora::harness
