/*
 * Places the level camera and moves it between the menu view and the game view. Start publishes
 * the instance, the camera and the horizontal field of view that the framing calculations use, so
 * it must run before the other calls. Init jumps to the menu view, while ChangeAngle and Move
 * animate towards theirs; each notes its target in last_. When the window's shape changes,
 * LateUpdate recomputes hfov and Reframe uses last_ to put the camera where that framing now
 * belongs.
 */
#include "presentation/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "level/environment_controller.h"
#include "level/level.h"
#include "level/level_controller.h"
#include "level/stored_keys.h"
#include "platform/core/check.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"
#include "presentation/camera_framing.h"

namespace velmora {

CameraController* CameraController::instance = nullptr;
Camera* CameraController::MainCamera = nullptr;
float CameraController::hfov = 0.0f;

namespace {

// The statics outlive the scene's objects, so they are cleared on unload rather than left pointing
// at a destroyed camera.
const bool kStaticsRegistered = Statics::OnSceneUnload([] {
    CameraController::instance = nullptr;
    CameraController::MainCamera = nullptr;
    CameraController::hfov = 0.0f;
});

// A phone screen is at most as wide as the portrait reference and takes its
// own aspect. A wider window is framed as a 3:4 one: filling its whole width
// with the span would push the lot's far and near rows off the top and bottom,
// while framing it as the narrow reference left a small lot far off in a
// landscape window; the room beside shows more of the world instead.
constexpr float kWidestFramingAspect = 3.0f / 4.0f;
// A 16:9 window (1.78) is framed as 0.75, while a 9:16 phone (0.5625) keeps its own aspect.
float FramingAspect(float aspect) {
    return std::min(aspect, kWidestFramingAspect);
}

Transform& CameraTransform() {
    VELMORA_CHECK(CameraController::instance, "the camera controller has not started");
    return CameraController::instance->transform();
}

}  // namespace

Vec3 CameraController::Position() {
    return CameraTransform().position();
}
void CameraController::SetPosition(const Vec3& position) {
    CameraTransform().SetPosition(position);
}
Quat CameraController::Rotation() {
    return CameraTransform().rotation();
}
void CameraController::SetRotation(const Quat& rotation) {
    CameraTransform().SetRotation(rotation);
}
Vec3 CameraController::Forward() {
    return CameraTransform().forward();
}
Vec3 CameraController::Euler() {
    return CameraTransform().eulerAngles();
}
void CameraController::SetEuler(const Vec3& euler) {
    CameraTransform().SetEulerAngles(euler);
}

void CameraController::Start() {
    instance = this;
    MainCamera = gameObject().GetComponent<Camera>();
    VELMORA_CHECK(MainCamera, "the camera controller needs a camera on its object");
    // The lens as authored sets the framing; the zoom below does not change it.
    authoredFieldOfView_ = MainCamera->fieldOfView;
    framedAspect_ = MainCamera->aspect();
    // Computed from the authored lens, before the next line overwrites fieldOfView with the
    // opening value; the zoom therefore leaves hfov alone.
    hfov = HorizontalFieldOfView(authoredFieldOfView_, FramingAspect(framedAspect_));
    MainCamera->fieldOfView = kOpeningFieldOfView;
    // The zoom is started from a delayed call rather than inside Start, and the start panel is
    // shown only once the zoom has finished.
    Tween::DelayedCall(*this, 0.0f, [this] {
        StartRoutine(FovAnimation([] {
            if (LevelController::Environment)
                LevelController::Environment->ShowStartPanel();
        }));
    });
}

void CameraController::LateUpdate() {
    const float aspect = MainCamera->aspect();
    // Small float differences are ignored, so the camera is reframed only on a real change of
    // shape and not every frame.
    if (std::fabs(aspect - framedAspect_) < 1e-4f)
        return;
    framedAspect_ = aspect;
    hfov = HorizontalFieldOfView(authoredFieldOfView_, FramingAspect(aspect));
    Reframe();
}

void CameraController::Reframe() {
    // Nothing has been framed until Init, ChangeAngle or Move has filled last_.
    if (!last_.set)
        return;
    // A framing under way ends where the new lens puts it; a turn goes on.
    move_.Kill();
    const Vec3 euler = Euler();
    // After Move only the position was chosen, so it is rebuilt along the current view direction.
    // The width is the board's diagonal plus one, as in Move: a 3 by 4 board gives 5 + 1 = 6.
    if (last_.positionOnly) {
        const float width =
            std::sqrt(static_cast<float>(last_.size.x * last_.size.x + last_.size.y * last_.size.y)) + 1.0f;
        SetPosition(GetCameraPosition(BoardCentre(last_.size), width, Forward()));
        return;
    }
    // Uses the target yaw from last_, not the current one, because a turn may still be running.
    // Only the position is applied, which leaves that turn to finish by itself.
    SetPosition(Framing(last_.size, last_.span, last_.yaw, euler.x, euler.z, hfov).position);
}

Routine CameraController::FovAnimation(std::function<void()> onComplete) {
    const float duration = kFovAnimationDuration;
    const float initial = kOpeningFieldOfView;
    const float final = kPlayFieldOfView;
    float elapsed = 0.0f;
    co_await NextFrame{};
    while (true) {
        elapsed += GameTime().deltaTime();
        // The last step sets the exact final value instead of evaluating the curve past its end,
        // and the callback runs after that.
        if (elapsed >= duration) {
            MainCamera->fieldOfView = final;
            if (onComplete)
                onComplete();
            co_return;
        }
        // BackOut rises above 1 before settling, so the field of view briefly passes its final
        // value.
        const float e = Evaluate(Ease::BackOut, elapsed / duration);
        MainCamera->fieldOfView = initial + e * (final - initial);
        co_await NextFrame{};
    }
}

Vec3 CameraController::GetCameraPosition(const Vec3& centre, float width, const Vec3& forward) {
    // The qualifier is needed: inside the class the member's name hides the free function that
    // takes hfov.
    return velmora::GetCameraPosition(centre, width, forward, hfov);
}

void CameraController::Init(const Level& level) {
    // Reading the angles first also runs the check on `instance` before it is dereferenced below.
    const Vec3 euler = Euler();
    const CameraPose pose = MenuFraming(level.Size(), euler.x, euler.z, hfov);
    SetPosition(pose.position);
    // The yaw is zeroed at once, while pitch and roll keep the values the camera already had.
    SetEuler(Vec3(euler.x, 0.0f, euler.z));
    // A move still running would otherwise carry the camera away from the position just set.
    instance->move_.Kill();
    instance->last_ = {true, false, level.Size(), static_cast<float>(level.Size().x + kMenuMargin), kMenuYaw};
}

void CameraController::ChangeAngleToGamePosition(const Level& level) {
    ChangeAngle(level, kGameSpan, kGameYaw);
}

void CameraController::ChangeAngleToMenuPosition(const Level& level) {
    ChangeAngle(level, static_cast<float>(level.Size().x + kMenuMargin), kMenuYaw);
}

void CameraController::ChangeAngle(const Level& level, float span, float yaw) {
    const Vec3 euler = Euler();
    const CameraPose pose = Framing(level.Size(), span, yaw, euler.x, euler.z, hfov);
    // Position and rotation are animated separately, by a tween and a routine. Both use the same
    // duration and easing so that they arrive together.
    instance->move_ =
        Tween::Move(CameraTransform(), pose.position, kFramingDuration).SetEase(Ease::SineInOut);
    // Stored at the start of the move, so a resize halfway through reframes for the destination
    // and not for the point reached so far.
    instance->last_ = {true, false, level.Size(), span, yaw};
    instance->StartRoutine(DoRotate(pose.euler, kFramingDuration, Ease::SineInOut));
}

void CameraController::Move(const Level& level) {
    const Vec2i size = level.Size();
    const float width = std::sqrt(static_cast<float>(size.x * size.x + size.y * size.y)) + 1.0f;
    const Vec3 target = GetCameraPosition(BoardCentre(size), width, Forward());
    instance->move_ = Tween::Move(CameraTransform(), target, kFramingDuration).SetEase(Ease::SineInOut);
    // The second flag marks a position-only framing: Move leaves the rotation alone, so the yaw of
    // 0 stored here is not used by Reframe.
    instance->last_ = {true, true, size, width, 0};
}

Routine CameraController::DoRotate(Vec3 final, float duration, Ease ease) {
    Vec3 initial = Euler();
    // Only the yaw is brought into -180..180; the turn then runs straight, with no wrapping.
    if (initial.y > 180.0f)
        initial.y -= 360.0f;
    float elapsed = 0.0f;
    co_await NextFrame{};
    while (true) {
        elapsed += GameTime().deltaTime();
        if (elapsed >= duration) {
            SetEuler(final);
            co_return;
        }
        const float e = Evaluate(ease, elapsed / duration);
        // Interpolates from the angles saved at the start, not from the current ones, so the steps
        // follow the easing curve and rounding does not build up.
        SetEuler(initial + (final - initial) * e);
        co_await NextFrame{};
    }
}

void CameraController::showSnow() {
    // Shown only when the stored environment is the snow one; hideSnow needs no such test.
    if (_snoweffect && PreferenceStore::Current().GetInt(StoredKeys::kEnvId) == kSnowEnvironment)
        _snoweffect->SetActive(true);
}

void CameraController::hideSnow() {
    if (_snoweffect)
        _snoweffect->SetActive(false);
}

void CameraController::showdessert() {
    // Unlike showSnow, this does not look at the stored environment, so the choice rests with the
    // caller.
    if (_desserteffect)
        _desserteffect->SetActive(true);
}

void CameraController::hidedessert() {
    if (_desserteffect)
        _desserteffect->SetActive(false);
}

}  // namespace velmora
