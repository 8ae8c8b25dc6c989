#pragma once
// Runs the tweens and delayed calls of a runtime, in scaled game time, in the
// tween phase of every frame (after Update, routines and named calls).
//
// - A tween or call started during a frame advances first in the next frame's
//   tween phase, whether it was started in Update, in a routine or in another
//   tween's callback. A tween chained from a completion therefore starts one
//   frame after the first ends, and a delayed call of 0 s fires one frame later.
// - The start value of a tween that reads it from its target (Move, Scale, ...)
//   is read when its delay is over, not when it is created.
// - The final step writes the end value exactly; then the completion runs once.
// - A tween tied to an object dies silently, without its completion, once the
//   object is destroyed. Inactive objects keep their tweens.
// - Tweens and calls tied to no object belong to the scene: a scene load kills them.
// - Time scale 0 holds every tween where it is.
// - Tweens run in the order they were started; on the same value the later wins.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/service.h"
#include "platform/core/slot_pool.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace velmora {

class Runtime;

// The object a tween animates or belongs to: its lifetime ends the tween, and
// KillAll finds tweens by it. Built from the object, its transform or any of
// its components; nullptr ties the tween to no object.
struct TweenTarget {
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(GameObject& o) : object(&o) {}
    TweenTarget(const Transform& t) : object(&t.gameObject()) {}
    TweenTarget(const Component& c) : object(&c.gameObject()) {}

    GameObject* object = nullptr;
};

// Linear blend of two tweened values; the tween passes the eased progress.
template <class T>
T TweenLerp(const T& a, const T& b, float e) {
    return glm::mix(a, b, e);
}
inline Color TweenLerp(const Color& a, const Color& b, float e) {
    const Vec4 v = glm::mix(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a), e);
    return Color{v.r, v.g, v.b, v.a};
}

class TweenManager : public Service {
  public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // `begin` runs once when the delay is over (read a start value there);
    // `step(e, done)` writes the value for eased progress e, and with done the
    // exact end value. Either may be empty. Ease Linear and no delay by default.
    using BeginFn = std::function<void()>;
    using StepFn = std::function<void(float eased, bool done)>;
    TweenHandle Start(TweenTarget target, float duration, BeginFn begin, StepFn step);

    // From `from` to `to`, written through `set`.
    template <class T>
    TweenHandle To(TweenTarget target, T from, T to, float duration,
                   std::type_identity_t<std::function<void(const T&)>> set);
    // From the value `get` reads when the delay is over, to `to`.
    template <class T>
    TweenHandle To(TweenTarget target, std::type_identity_t<std::function<T()>> get,
                   std::type_identity_t<std::function<void(const T&)>> set, T to, float duration);

    // Runs `call` after `delay` seconds of scaled time (then the completion, if any).
    TweenHandle DelayedCall(TweenTarget target, float delay, std::function<void()> call);

    bool IsActive(TweenHandle handle) const;
    void SetEase(TweenHandle handle, Ease ease);
    void SetDelay(TweenHandle handle, float seconds);
    void SetOnComplete(TweenHandle handle, std::function<void()> call);
    // A handle that is stale, empty or of another runtime is ignored.
    void Kill(TweenHandle handle, bool complete = false);
    // Kills every active tween and call tied to `target`, in start order; returns how many.
    int KillAll(TweenTarget target, bool complete = false);
    int ActiveCount() const;

    void OnTweenPhase(float scaledDelta) override;
    void OnSceneUnloaded() override;

  private:
    struct Slot {
        GameObject* target = nullptr;
        std::weak_ptr<void> alive;
        uint64_t bornFrame = 0;
        double elapsed = 0;  // since start, delay included
        float delay = 0;
        float duration = 0;
        Ease ease = Ease::Linear;
        bool started = false;        // delay over, begin has run
        bool killed = false;         // inactive; the slot is freed at the next sweep
        bool busy = false;           // begin or step of this slot is running
        bool finishPending = false;  // asked to complete itself from its own callback
        BeginFn begin;
        StepFn step;
        std::function<void()> onComplete;
        std::function<void()> call;  // a delayed call's own, run before onComplete
    };
    using Ref = SlotPool<Slot>::Ref;

    Slot* Live(TweenHandle handle);
    const Slot* Live(TweenHandle handle) const;
    // The slot of `ref` while it is still that tween and not killed.
    const Slot* Pending(Ref ref) const;
    TweenHandle HandleOf(Ref ref) const;
    bool TargetAlive(const Slot& s) const;
    void Advance(uint32_t index, float delta);
    void RunStep(Slot& s, float eased);
    void Complete(Slot& s);
    void Retire(Slot& s);
    void SweepIfIdle();
    void Sweep();

    Runtime& runtime_;
    uint32_t serial_;
    SlotPool<Slot> slots_;    // callbacks run in place while others are added
    std::vector<Ref> order_;  // active slots in start order
    // The callbacks of freed slots, destroyed after the sweep; kept to reuse their storage.
    std::vector<std::function<void()>> trashCalls_;
    std::vector<BeginFn> trashBegins_;
    std::vector<StepFn> trashSteps_;
    int depth_ = 0;  // tween phase or user callbacks in progress
};

template <class T>
TweenHandle TweenManager::To(TweenTarget target, T from, T to, float duration,
                             std::type_identity_t<std::function<void(const T&)>> set) {
    return Start(target, duration, nullptr, [from, to, set = std::move(set)](float e, bool done) {
        set(done ? to : TweenLerp(from, to, e));
    });
}

template <class T>
TweenHandle TweenManager::To(TweenTarget target, std::type_identity_t<std::function<T()>> get,
                             std::type_identity_t<std::function<void(const T&)>> set, T to, float duration) {
    auto from = std::make_shared<T>();
    return Start(
        target, duration, [from, get = std::move(get)] { *from = get(); },
        [from, to, set = std::move(set)](float e, bool done) { set(done ? to : TweenLerp(*from, to, e)); });
}

}  // namespace velmora
