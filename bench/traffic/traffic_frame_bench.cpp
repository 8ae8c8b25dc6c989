// One frame of a full board: 60 cars and 20 obstacles on a 12 x 16 lot, with
// 10 cars driving out at all times (a car that has finished is put back on its
// cell and sent out again, outside the timed part). The frame is the whole
// runtime frame: behaviours, routines, tweens and the physics steps.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "content/game_assets.h"
#include "content/template_catalog.h"
#include "content/traffic/traffic_templates.h"
#include "level/environment_controller.h"
#include "level/game_configurations.h"
#include "level/game_controller.h"
#include "level/level.h"
#include "level/level_controller.h"
#include "level/level_objects_spawner.h"
#include "level/movable_object.h"
#include "level/obstacle.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"
#include "traffic/movable_controller.h"
#include "traffic/obstacle_controller.h"
#include "traffic/path_transforms.h"

namespace velmora {
namespace {

constexpr Vec2i kGrid{12, 16};
constexpr int kCars = 60;
constexpr int kObstacles = 20;
constexpr int kDriving = 10;

struct Board {
    Runtime runtime;
    std::filesystem::path dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<content::GameAssets> assets;
    GameConfigurations config;
    Level level;
    MovableObject carKind;
    Obstacle coneKind;
    std::vector<MovableController*> cars;  // by placement
    int routes = 0;                        // exits driven to their end

    Board() {
        Log::SetEnabled(false);
        dir = std::filesystem::temp_directory_path() / "velmora-traffic-bench";
        std::filesystem::remove_all(dir);
        prefs = std::make_unique<PreferenceStore>(dir);
        PreferenceStore::SetCurrent(prefs.get());
        content::RegisterContent();
        assets = content::LoadGameAssets(content::AssetFiles::InDirectory(VELMORA_ASSETS_DIR));
        runtime.Get<PhysicsWorld>();
        Tween::Manager();

        config.collisionData = {
            {Ease::QuadOut, 0.08f, 8}, {Ease::SineInOut, 0.14f, -3}, {Ease::SineOut, 0.12f, 0}};
        GameObject* holder = runtime.CreateObject("GameControllerHolder");
        holder->SetActive(false);
        auto& game = holder->AddComponent<GameController>();
        game.gameConfigurations = &config;
        GameController::instance = &game;

        level.size = kGrid;
        carKind.id = "car";
        carKind.fieldElement.size = {1, 2};
        coneKind.id = "cone";
        coneKind.fieldElement.size = {1, 1};
        // Cars at angle 0 on rows 0 to 9, two rows each; cones on rows 12 and 14.
        for (int i = 0; i < kCars; ++i)
            level.movableObjects.push_back({&carKind, {i % kGrid.x, (i / kGrid.x) * 2}, 0});
        for (int i = 0; i < kObstacles; ++i)
            level.obstacles.push_back({&coneKind, {i % kGrid.x, 12 + (i / kGrid.x) * 2}, 0});
        LevelController::CurrentLevel = &level;

        auto* env = runtime.Instantiate(*content::FindTemplate("city.environment"))
                        ->GetComponent<EnvironmentController>();
        env->Init(level, false);
        LevelController::Environment = env;
        runtime.Instantiate(*content::FindTemplate("traffic.path"))
            ->GetComponent<PathTransforms>()
            ->Layout(kGrid);

        // The game's view: the lot from the bottom, tilted down.
        GameObject* eye = runtime.CreateObject("Main Camera");
        eye->SetTag(Camera::kMainCameraTag);
        eye->AddComponent<Camera>().fieldOfView = 60;
        eye->transform().SetPosition(Vec3(6, 26, -6));
        eye->transform().SetEulerAngles(Vec3(60, 0, 0));

        for (const MovableObjectData& data : level.movableObjects) {
            auto* car =
                runtime.Instantiate(*content::FindTemplate("classic.car"))->GetComponent<MovableController>();
            car->Init(data);
            cars.push_back(car);
            LevelObjectsSpawner::movables.push_back(car);
        }
        for (const ObstacleData& data : level.obstacles) {
            auto* obstacle =
                runtime.Instantiate(*content::FindTemplate("city.cone"))->GetComponent<ObstacleController>();
            obstacle->Init(data);
            LevelObjectsSpawner::obstacles.push_back(obstacle);
        }
        runtime.Frame(1.0f / 60.0f);
        // The top row drives out by the top road, ten cars at a time.
        for (int i = 0; i < kDriving; ++i)
            SendOut(*cars[static_cast<size_t>(i)]);
        // Into the steady state: the first cars are on the ring road.
        for (int i = 0; i < 120; ++i)
            Step();
    }

    ~Board() {
        PreferenceStore::SetCurrent(nullptr);
        std::filesystem::remove_all(dir);
    }

    void SendOut(MovableController& car) { car.TryMove(Vec2(0, -100)); }

    // Puts finished cars back on their cells and sends them out again.
    void Refill() {
        for (int i = 0; i < kDriving; ++i) {
            MovableController& car = *cars[static_cast<size_t>(i)];
            if (car.gameObject().activeSelf())
                continue;
            car.gameObject().SetActive(true);
            car.Init(level.movableObjects[static_cast<size_t>(i)]);
            LevelObjectsSpawner::movables.push_back(&car);
            SendOut(car);
            ++routes;
        }
    }

    void Step() {
        runtime.Frame(1.0f / 60.0f);
        Refill();
    }
};

void BM_FrameWithTenCarsDrivingOut(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.runtime.Frame(1.0f / 60.0f);
        state.PauseTiming();
        board.Refill();
        state.ResumeTiming();
    }
    int driving = 0;
    for (MovableController* car : LevelObjectsSpawner::movables)
        driving += car->IsFinishing() ? 1 : 0;
    state.counters["finishing"] = driving;
    state.counters["cars"] = static_cast<double>(LevelObjectsSpawner::movables.size());
    state.counters["routes"] = board.routes;
}
BENCHMARK(BM_FrameWithTenCarsDrivingOut)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velmora
