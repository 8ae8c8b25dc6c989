/*
 * Thin calls that turn a transform, a float or a delay into a tween on the current runtime's
 * TweenManager. The transform calls hand over a getter for the start value and a setter for each
 * step, with the transform itself as the target that ties the tween's life to the object.
 */
#include "platform/tween/tween.h"

#include "platform/core/runtime.h"

namespace velmora::Tween {

TweenManager& Manager() {
    // Looked up on every call, so a tween goes to the runtime that is current at that moment; one
    // must exist.
    return Runtime::Current().Get<TweenManager>();
}

namespace {
// The transform outlives every call here: the tween is tied to its object and
// dies before the object's memory goes.
using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(const Vec3&);

TweenHandle TransformTween(Transform& t, Getter get, Setter set, const Vec3& to, float duration) {
    // Captured as a pointer by value, since the lambdas run on later frames, long after the
    // parameter `t` is gone.
    Transform* p = &t;
    return Manager().To<Vec3>(
        t, [p, get] { return (p->*get)(); }, [p, set](const Vec3& v) { (p->*set)(v); }, to, duration);
}
}  // namespace

TweenHandle Move(Transform& t, const Vec3& to, float duration) {
    return TransformTween(t, &Transform::position, &Transform::SetPosition, to, duration);
}

TweenHandle LocalMove(Transform& t, const Vec3& to, float duration) {
    Transform* p = &t;
    return Manager().To<Vec3>(
        t, [p] { return p->localPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, to, duration);
}

TweenHandle Scale(Transform& t, const Vec3& to, float duration) {
    Transform* p = &t;
    return Manager().To<Vec3>(
        t, [p] { return p->localScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); }, to, duration);
}

TweenHandle Rotate(Transform& t, const Vec3& toEuler, float duration) {
    return TransformTween(t, &Transform::eulerAngles, &Transform::SetEulerAngles, toEuler, duration);
}

TweenHandle LocalRotate(Transform& t, const Vec3& toEuler, float duration) {
    return TransformTween(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, toEuler,
                          duration);
}

TweenHandle Float(TweenTarget owner, float from, float to, float duration, std::function<void(float)> set) {
    // The start is given, not read, so no getter is needed.
    return Manager().To<float>(owner, from, to, duration, [set = std::move(set)](const float& v) { set(v); });
}

TweenHandle DelayedCall(float delay, std::function<void()> call) {
    // With no target, object destruction can't cancel the call; the manager drops it on scene
    // unload, and KillAll can't reach it.
    return Manager().DelayedCall(nullptr, delay, std::move(call));
}

TweenHandle DelayedCall(TweenTarget owner, float delay, std::function<void()> call) {
    return Manager().DelayedCall(owner, delay, std::move(call));
}

void Kill(TweenHandle handle, bool complete) {
    handle.Kill(complete);
}

int KillAll(TweenTarget target, bool complete) {
    // Returns how many tweens were ended by this call; a null target ends none and gives 0.
    return Manager().KillAll(target, complete);
}

}  // namespace velmora::Tween
