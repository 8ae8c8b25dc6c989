#pragma once
// The tween facility as game code calls it, on the current runtime:
//
//   Tween::Scale(car.transform(), Vec3(0.5f), 0.15f).OnComplete([&] {
//       Tween::Scale(car.transform(), Vec3(1), 0.35f).SetEase(Ease::BackOut);
//   });
//
// Every tween reads its start value when its delay is over and is tied to the
// object it animates (see TweenManager for the timing rules). Rotations tween
// the Euler angles component by component, with no shortest-path wrapping: from
// 0 to 360 is a full turn, and the angles read back wrapped into [0, 360).
// The UI tweens (AnchorPos, Color, Fade) are in ui_tweens.h, included here.

#include <functional>

#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_tweens.h"  // AnchorPos, Color, Fade

namespace velmora::Tween {

TweenManager& Manager();

TweenHandle Move(Transform& transform, const Vec3& to, float duration);
TweenHandle LocalMove(Transform& transform, const Vec3& to, float duration);
TweenHandle Scale(Transform& transform, const Vec3& to, float duration);
TweenHandle Rotate(Transform& transform, const Vec3& toEuler, float duration);
TweenHandle LocalRotate(Transform& transform, const Vec3& toEuler, float duration);

TweenHandle Float(TweenTarget owner, float from, float to, float duration, std::function<void(float)> set);

// Any value with + - and * float (Vec2, Vec3, Vec4) or a Color, from `from` to `to`.
template <class T>
TweenHandle To(TweenTarget owner, T from, T to, float duration,
               std::type_identity_t<std::function<void(const T&)>> set) {
    return Manager().To<T>(owner, from, to, duration, std::move(set));
}
// From the value `get` reads when the delay is over.
template <class T>
TweenHandle To(TweenTarget owner, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(const T&)>> set, T to, float duration) {
    return Manager().To<T>(owner, std::move(get), std::move(set), to, duration);
}

// `call` after `delay` seconds of scaled time; with an owner it is dropped when
// the owner is destroyed, without one when the scene is unloaded.
TweenHandle DelayedCall(float delay, std::function<void()> call);
TweenHandle DelayedCall(TweenTarget owner, float delay, std::function<void()> call);

void Kill(TweenHandle handle, bool complete = false);
int KillAll(TweenTarget target, bool complete = false);

}  // namespace velmora::Tween
