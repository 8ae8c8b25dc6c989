#pragma once
// The real Game scene with the in-game screen, played from a level list given
// as JSON, with helpers to swipe a car on screen and to reach the screen's
// controllers.

#include <string>
#include <vector>

#include "level/game_controller.h"
#include "level/game_fixture.h"
#include "level/level_objects_spawner.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "presentation/camera_controller.h"
#include "presentation/game_ui_controller.h"
#include "traffic/movable_controller.h"

namespace velmora::testing {

// A level list with tutorials, each given as JSON ({"level": 0, "steps": [...]}).
inline std::string WithTutorials(const std::string& levelsJson, const std::vector<std::string>& tutorials) {
    std::string json = levelsJson.substr(0, levelsJson.rfind('}'));
    json += ", \"tutorials\": [";
    for (size_t i = 0; i < tutorials.size(); ++i)
        json += (i ? "," : "") + tutorials[i];
    return json + "]}";
}

class SceneFixture : public GameFixture {
  protected:
    // Loads the levels, opens the scene and runs until play has begun and touch is on.
    void Play(const std::string& levelsJson) {
        Load(levelsJson);
        StartGameScene();
        Advance(1.6);
        ui = runtime->FindObjectOfType<GameUIController>();
        ASSERT_NE(ui, nullptr);
    }

    static Vec2 OnScreen(const Vec3& world) {
        const Vec3 p = CameraController::MainCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // Presses on the car and moves the finger `by` pixels over a few frames.
    void Swipe(MovableController& car, Vec2 by) {
        EventSystem& events = runtime->Get<EventSystem>();
        const Vec2 from = OnScreen(car.Position());
        events.PointerDown(from);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            events.PointerMove(from + by * (static_cast<float>(i) / 4.0f));
            Frames(1);
        }
        events.PointerUp(from + by);
        Frames(1);
    }

    int Current() { return GameController::CurrentLevelId(); }

    GameUIController* ui = nullptr;
};

}  // namespace velmora::testing
