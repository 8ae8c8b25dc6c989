#include "content/ui/game_ui.h"

#include "content/ui/game_canvases.h"
#include "content/ui/pedestrian_groups.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "presentation/camera_controller.h"
#include "presentation/camera_framing.h"
#include "presentation/countdown_timer.h"
#include "presentation/game_ui_controller.h"
#include "presentation/tutorial_controller.h"
#include "presentation/tutorial_database.h"
#include "presentation/ui_controller.h"

namespace velmora::content {
namespace {

// The tutorials as a scene asset: the tutorial controller refers to them for
// as long as the scene lives.
class TutorialAsset : public Component {
  public:
    TutorialDatabase database;
};

GameObject& Weather(GameObject& camera, const char* name, Color color) {
    GameObject& effect = *camera.runtime().CreateObject(name, &camera.transform());
    // Ahead of the lens, falling through the view.
    effect.transform().SetLocalPosition(Vec3(0, 4, 10));
    auto& particles = effect.AddComponent<ParticleSystem>();
    particles.loop = true;
    particles.startColor = color;
    particles.emission.rateOverTime = 40;
    particles.emission.startLifetime = 3;
    effect.SetActive(false);
    return effect;
}

// The lens as authored: its field of view and aspect give the framing's
// horizontal field of view, with the pitch looking down at the lot. The
// controller frames each level from there.
void BuildCamera(Runtime& runtime) {
    GameObject& object = *runtime.CreateObject("Main Camera");
    object.SetTag(Camera::kMainCameraTag);
    object.transform().SetEulerAngles(Vec3(kCameraPitch, 0, 0));
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = kCameraAuthoredFieldOfView;
    auto& controller = object.AddComponent<CameraController>();
    controller._snoweffect = &Weather(object, "CameraSnow", Color{1, 1, 1, 0.9f});
    controller._desserteffect = &Weather(object, "CameraSand", Color{0.9f, 0.75f, 0.45f, 0.8f});
}

}  // namespace

void BuildGameUi(Runtime& runtime, const LevelDatabase& levels) {
    BuildCamera(runtime);

    GameObject& screenObject = *runtime.CreateObject("GameUIController");
    auto& screen = screenObject.AddComponent<GameUIController>();
    ui::BuildGamePanels(runtime, screen);
    screen.people = ui::BuildPedestrianGroups(runtime, levels);
    // The hurdle removal hides every group at once through their parent.
    GameObject& people = *runtime.CreateObject("peopleParent");
    for (GameObject* group : screen.people)
        if (group)
            group->transform().SetParent(&people.transform());
    if (auto* countdown = runtime.FindObjectOfType<CountdownTimer>())
        countdown->peopleParent = &people;

    GameObject& frontObject = *runtime.CreateObject("UIController");
    auto& front = frontObject.AddComponent<UIController>();
    front.gameUI = &screen;
    ui::BuildBlackFade(runtime, front);

    GameObject& tutorialObject = *runtime.CreateObject("TutorialController");
    auto& asset = tutorialObject.AddComponent<TutorialAsset>();
    asset.database = TutorialDatabase::FromLevelDatabase(levels);
    auto& tutorial = tutorialObject.AddComponent<TutorialController>();
    tutorial.database = &asset.database;
    ui::BuildTutorialCanvas(runtime, tutorial);
}

}  // namespace velmora::content
