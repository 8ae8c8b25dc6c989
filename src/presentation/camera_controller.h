#pragma once
// The single game camera: frames the lot of the current level so that a chosen
// span fills the horizontal field of view, turns between the menu view (straight
// along the board) and the game view (15 degrees to the left), plays the
// opening zoom that ends by showing the environment's start panel, and
// switches the weather effects. Other code reaches it through the statics.
//
// On a phone the screen's aspect never changes, so the horizontal field of view
// taken from the authored lens at start holds for good. A desktop window can be
// resized: then the field of view is taken again from the authored lens at the
// new aspect and the last framing is set again at once, which keeps the
// framing's rule (the span fills the width) for the new shape. A window wider
// than the portrait reference (9:16) is framed as the reference, so that in
// landscape the lot keeps its height on screen and the sides show more world.

#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace velmora {

class Camera;
class GameObject;
struct Level;

class CameraController : public Behaviour {
  public:
    static constexpr float kOpeningFieldOfView = 45.0f;
    static constexpr float kPlayFieldOfView = 60.0f;
    static constexpr float kFovAnimationDuration = 1.5f;
    static constexpr float kFramingDuration = 0.5f;
    static constexpr int kSnowEnvironment = 10;

    // Set when the object starts; every static operation needs them.
    static CameraController* instance;
    static Camera* MainCamera;
    // Horizontal field of view in radians, from the lens as authored at the
    // screen's aspect (at most 9:16); taken again only when that aspect changes.
    static float hfov;

    // Authored on the camera object.
    GameObject* _snoweffect = nullptr;
    GameObject* _desserteffect = nullptr;

    // The camera's world pose.
    static Vec3 Position();
    static void SetPosition(const Vec3& position);
    static Quat Rotation();
    static void SetRotation(const Quat& rotation);
    static Vec3 Forward();
    // Degrees: x pitch, y yaw, z roll; read back wrapped into [0, 360).
    static Vec3 Euler();
    static void SetEuler(const Vec3& euler);

    // The menu framing at once, yaw 0.
    static void Init(const Level& level);
    // Animated: yaw -15 and a span of 25, in 0.5 s.
    static void ChangeAngleToGamePosition(const Level& level);
    // Animated: yaw 0 and a span of the grid width plus 5, in 0.5 s.
    static void ChangeAngleToMenuPosition(const Level& level);
    // Animated position only, fitting the board's diagonal plus 1.
    static void Move(const Level& level);
    // Where the camera stands so that `width` fills `hfov` looking along `forward` at `centre`.
    static Vec3 GetCameraPosition(const Vec3& centre, float width, const Vec3& forward);
    // Turns the camera to `final` Euler angles, component by component. Start it
    // on `instance`.
    static Routine DoRotate(Vec3 final, float duration, Ease ease);

    // The opening zoom from 45 to 60 degrees (overshooting), then `onComplete`.
    Routine FovAnimation(std::function<void()> onComplete);

    void showSnow();
    void hideSnow();
    void showdessert();
    void hidedessert();

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    // The framing the camera was last sent to, set again after a resize.
    struct LastFraming {
        bool set = false;
        bool positionOnly = false;  // Move: the direction was kept
        glm::ivec2 size{0, 0};
        float span = 0;
        float yaw = 0;
    };

    static void ChangeAngle(const Level& level, float span, float yaw);
    void Reframe();

    float authoredFieldOfView_ = 0;
    float framedAspect_ = 0;
    LastFraming last_;
    TweenHandle move_;
};

}  // namespace velmora
