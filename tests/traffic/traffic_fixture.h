#pragma once
// A board without the rest of the game: a level of the given size, the road
// triggers and end points laid out as the environment lays them, the ring
// road's way points, the tilt table, the store and the audio recorder, and
// cars and obstacles built from the real templates.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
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
#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/kit/audio_facility.h"
#include "platform/kit/recording_audio.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"
#include "support/log_recorder.h"
#include "support/runtime_fixture.h"
#include "traffic/movable_controller.h"
#include "traffic/obstacle_controller.h"
#include "traffic/path_transforms.h"
#include "traffic/road_layout.h"

namespace velmora::testing {

class TrafficFixture : public RuntimeFixture {
  protected:
    // The shipped data files: their kinds and skins size the pieces.
    static const content::GameAssets& Shipped() {
        static const auto assets =
            content::LoadGameAssets(content::AssetFiles::InDirectory(VELMORA_ASSETS_DIR));
        return *assets;
    }

    TrafficFixture() {
        dataDir_ =
            std::filesystem::temp_directory_path() / ("velmora-traffic-" + std::to_string(getpid()) + "-" +
                                                      std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::remove_all(dataDir_);
        prefs_ = std::make_unique<PreferenceStore>(dataDir_);
        PreferenceStore::SetCurrent(prefs_.get());
        AudioFacility::Headless().Reset();
        content::RegisterContent();
        content::SizePieceTemplates(Shipped().levels, Shipped().skins);
        runtime->Get<PhysicsWorld>();
        Tween::Manager();

        config.collisionData = {
            {Ease::QuadOut, 0.08f, 8}, {Ease::SineInOut, 0.14f, -3}, {Ease::SineOut, 0.12f, 0}};
        // The game controller only lends its configuration: its object never starts.
        GameObject* holder = runtime->CreateObject("GameControllerHolder");
        holder->SetActive(false);
        auto& game = holder->AddComponent<GameController>();
        game.gameConfigurations = &config;
        GameController::instance = &game;
        UITouchHandler::Enabled = true;

        // Something always stays on the board, so that a car finishing does not win the level.
        GameObject* parked = runtime->CreateObject("ParkedCar");
        parked->SetActive(false);
        parkedCar_ = &parked->AddComponent<MovableController>();
        LevelObjectsSpawner::movables = {parkedCar_};
    }

    ~TrafficFixture() override {
        runtime.reset();
        PreferenceStore::SetCurrent(nullptr);
        prefs_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // A level of `size` with its roads, end points and way points. With an
    // environment template, that environment laid out for the level gives the
    // roads, as in the game; without, a stand-in with the same road layout.
    void SetLevel(Vec2i size, const char* environmentTemplate = nullptr) {
        level_ = std::make_unique<Level>();
        level_->size = size;
        LevelController::CurrentLevel = level_.get();
        if (environmentTemplate) {
            auto* env = runtime->Instantiate(*content::FindTemplate(environmentTemplate))
                            ->GetComponent<EnvironmentController>();
            env->Init(*level_, false);
            LevelController::Environment = env;
        } else {
            BuildRoads(size);
        }
        if (!path_)
            path_ =
                runtime->Instantiate(*content::FindTemplate("traffic.path"))->GetComponent<PathTransforms>();
        path_->Layout(size);
    }

    const MovableObject& CarKind(const std::string& kind) {
        for (auto& k : carKinds_)
            if (k->id == kind)
                return *k;
        auto k = std::make_unique<MovableObject>();
        k->id = kind;
        for (const auto& known : Shipped().levels.movableObjects)
            if (kind == known->id)
                k->fieldElement = known->fieldElement;
        carKinds_.push_back(std::move(k));
        return *carKinds_.back();
    }

    const Obstacle& ObstacleKind(const std::string& kind) {
        for (auto& k : obstacleKinds_)
            if (k->id == kind)
                return *k;
        auto k = std::make_unique<Obstacle>();
        k->id = kind;
        for (const auto& known : Shipped().levels.obstacles)
            if (kind == known->id)
                k->fieldElement = known->fieldElement;
        obstacleKinds_.push_back(std::move(k));
        return *obstacleKinds_.back();
    }

    // A car of `kind` on the board at `cell` and `angle`, from the classic skin.
    MovableController& AddCar(const std::string& kind, Vec2i cell, int angle,
                              const std::string& skin = "classic") {
        auto data = std::make_unique<MovableObjectData>();
        data->element = &CarKind(kind);
        data->position = cell;
        data->angle = angle;
        GameObject* object =
            runtime->Instantiate(*content::FindTemplate(content::CarTemplateName(skin, kind)));
        auto* car = object->GetComponent<MovableController>();
        car->Init(*data);
        carData_.push_back(std::move(data));
        LevelObjectsSpawner::movables.push_back(car);
        Frames(1);  // the car starts, as a spawned car does before anyone swipes it
        return *car;
    }

    ObstacleController& AddObstacle(const std::string& kind, Vec2i cell, int angle,
                                    const std::string& skin = "city") {
        auto data = std::make_unique<ObstacleData>();
        data->element = &ObstacleKind(kind);
        data->position = cell;
        data->angle = angle;
        GameObject* object =
            runtime->Instantiate(*content::FindTemplate(content::ObstacleTemplateName(skin, kind)));
        auto* obstacle = object->GetComponent<ObstacleController>();
        obstacle->Init(*data);
        obstacleData_.push_back(std::move(data));
        Frames(1);
        return *obstacle;
    }

    // Swipes as the touch input does: `delta` is the press point minus the finger.
    void Swipe(MovableController& car, Vec2 delta) { car.TryMove(delta); }

    bool Logged(const std::string& line) const { return logRecorder.Logged(line); }
    int CountLogged(const std::string& line) const { return logRecorder.Count(line); }
    std::vector<std::string> Sounds() const { return AudioFacility::Headless().Names(); }
    int CountSound(const std::string& name) const {
        int n = 0;
        for (const auto& s : Sounds())
            n += s == "sound " + name ? 1 : 0;
        return n;
    }

    PreferenceStore& prefs() { return *prefs_; }

    GameConfigurations config;
    LogRecorder logRecorder;
    Transform* topRoad = nullptr;
    Transform* rightRoad = nullptr;
    Transform* bottomRoad = nullptr;
    Transform* leftRoad = nullptr;

  private:
    Transform& Road(const std::string& name, const Vec3& position, const RoadLayout::Box& box) {
        GameObject* road = runtime->CreateObject(name);
        road->transform().SetPosition(position);
        auto& trigger = road->AddComponent<BoxCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetCenter(box.center);
        trigger.SetSize(box.size);
        return road->transform();
    }
    Transform& Point(const std::string& name, const Vec3& position) {
        GameObject* point = runtime->CreateObject(name);
        point->transform().SetPosition(position);
        return point->transform();
    }

    // The roads as the environment lays them out for `size` (its layout table),
    // with triggers and end points where the road layout puts them.
    void BuildRoads(Vec2i size) {
        for (Transform* t : {topRoad, rightRoad, bottomRoad, leftRoad})
            if (t)
                runtime->DestroyImmediate(&t->gameObject());
        topRoad = &Road("TopRoad", RoadLayout::TopRoadPosition(size), RoadLayout::kTopRoadTrigger);
        rightRoad = &Road("RightRoad", RoadLayout::RightRoadPosition(size), RoadLayout::kRightRoadTrigger);
        bottomRoad =
            &Road("BottomRoad", RoadLayout::BottomRoadPosition(size), RoadLayout::kBottomRoadTrigger);
        leftRoad = &Road("LeftOutRoad", Vec3(0), RoadLayout::kLeftRoadTriggerWorld);

        if (!environmentHolder_) {
            environmentHolder_ = runtime->CreateObject("EnvironmentHolder");
            environmentHolder_->SetActive(false);
            environment_ = &environmentHolder_->AddComponent<EnvironmentController>();
        }
        environment_->topRoad = topRoad;
        environment_->rightRoad = rightRoad;
        environment_->bottomRoad = bottomRoad;
        environment_->topRoadEndPoint = &Point("TopEnd", RoadLayout::TopRoadEndPoint(size));
        environment_->rightRoadEndPoint = &Point("RightEnd", RoadLayout::RightRoadEndPoint(size));
        environment_->bottomRoadEndPoint = &Point("BottomEnd", RoadLayout::BottomRoadEndPoint(size));
        environment_->leftOutRoadEndPoint = &Point("LeftEnd", RoadLayout::LeftOutRoadEndPoint(size));
        LevelController::Environment = environment_;
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Level> level_;
    PathTransforms* path_ = nullptr;
    GameObject* environmentHolder_ = nullptr;
    EnvironmentController* environment_ = nullptr;
    MovableController* parkedCar_ = nullptr;
    std::vector<std::unique_ptr<MovableObject>> carKinds_;
    std::vector<std::unique_ptr<Obstacle>> obstacleKinds_;
    std::vector<std::unique_ptr<MovableObjectData>> carData_;
    std::vector<std::unique_ptr<ObstacleData>> obstacleData_;
};

}  // namespace velmora::testing
